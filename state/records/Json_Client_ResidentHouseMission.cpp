/*
 * Restores house mission rows from the local save, or from the server when that fails.
 */
#include "state/records/Json_Client_ResidentHouseMission.h"

#include "state/records/ResidentHouseRecords.h"

ResidentHouseMissionLoader::List ResidentHouseMissionLoader::Load() {
  SetPath();
  if (!record_io::DirectoryExists(record_io::DumpPath())) return _latestList;
  SetDumpPath();
  if (!resident_house_records::LoadSaved(_filePath, _dumpKey, _latestList)) TryServerLoad();
  return _latestList;
}

ResidentHouseMissionLoader::List ResidentHouseMissionLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                             std::string_view data) {
  SetDumpPath();
  RecordServerData(key, version, data);
  _outdatedList = ParseRecordRows<Json_Client_ResidentHouseMission>(data);
  // With no default rows to merge into, the parsed rows become the current list directly.
  _latestList = _outdatedList;
  return _latestList;
}

// Empties the current list only: _outdatedList keeps its rows and nothing is saved here.
ResidentHouseMissionLoader::List ResidentHouseMissionLoader::DumpReset() {
  _latestList = List{};
  return _latestList;
}

ResidentHouseMissionLoader::ResidentHouseMissionLoader() : ReadWriteJsonData(StorableDataType::ResidentHouseMission) {}
