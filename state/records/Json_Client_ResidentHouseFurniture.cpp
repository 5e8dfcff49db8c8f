/*
 * Fills the list of furniture places from the local save or the server; there are no default rows,
 * so nothing is merged.
 */
#include "state/records/Json_Client_ResidentHouseFurniture.h"

#include "state/records/ResidentHouseRecords.h"

ResidentHouseFurnitureLoader::List ResidentHouseFurnitureLoader::Load() {
  SetPath();
  // Without the dump directory the current list comes back unchanged and the server is not tried.
  if (!record_io::DirectoryExists(record_io::DumpPath())) return _latestList;
  SetDumpPath();
  // The server is only the fallback, for when LoadSaved returns false.
  if (!resident_house_records::LoadSaved(_filePath, _dumpKey, _latestList)) TryServerLoad();
  return _latestList;
}

ResidentHouseFurnitureLoader::List ResidentHouseFurnitureLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                             std::string_view data) {
  SetDumpPath();
  RecordServerData(key, version, data);
  _outdatedList = ParseRecordRows<Json_Client_ResidentHouseFurniture>(data);
  _latestList = _outdatedList;
  return _latestList;
}

ResidentHouseFurnitureLoader::List ResidentHouseFurnitureLoader::DumpReset() {
  _latestList = List{};
  return _latestList;
}

ResidentHouseFurnitureLoader::ResidentHouseFurnitureLoader() : ReadWriteJsonData(StorableDataType::ResidentHouseFurniture) {}
