#include "state/records/Json_Client_Recipe_Upgrade.h"

// Saved rows are paired by Index and supply RecipeLv.
void Recipe_UpgradeLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) { row.RecipeLv = saved.RecipeLv; });
}

Recipe_UpgradeLoader::List Recipe_UpgradeLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                                                 std::string_view data) {
  if (data != "[]") return ReadWriteJsonData::SuccessDumpLoad(key, version, data);
  SetDumpPath();
  RecordServerData(key, version, data);
  _latestList = ClientLoad();
  record_io::Log("RecipeUpgrade Reset");
  _outdatedList = Reload();
  Overwrite();
  return _latestList;
}

Recipe_UpgradeLoader::Recipe_UpgradeLoader() : ReadWriteJsonData(StorableDataType::Recipe_Upgrade) {}
