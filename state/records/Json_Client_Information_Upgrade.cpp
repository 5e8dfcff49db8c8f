/*
 * Restores upgrade levels by Index and handles an empty server record apart from the common load.
 */
#include "state/records/Json_Client_Information_Upgrade.h"

// Saved rows are paired by Index and supply Lv.
void Information_UpgradeLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) { row.Lv = saved.Lv; });
}

Information_UpgradeLoader::List Information_UpgradeLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                                                           std::string_view data) {
  // Only the exact text "[]" takes the reset path.
  if (data != "[]") return ReadWriteJsonData::SuccessDumpLoad(key, version, data);
  SetDumpPath();
  RecordServerData(key, version, data);
  _latestList = ClientLoad();
  record_io::Log("Info Reset");
  // The saved list must be filled before Overwrite, which pairs it with the default rows just
  // loaded.
  _outdatedList = Reload();
  Overwrite();
  return _latestList;
}

Information_UpgradeLoader::Information_UpgradeLoader() : ReadWriteJsonData(StorableDataType::Information_Upgrade) {}
