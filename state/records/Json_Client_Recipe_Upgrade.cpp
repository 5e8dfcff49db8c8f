/*
 * Keeps each recipe's saved level within the range its static cost row allows, and carries it onto
 * the loader's rows. Parsed rows pass through Bounds, which asks TopLevel for the upper limit, and
 * Overwrite then copies only the level. An empty server list takes its own path, which rebuilds
 * the rows from client data.
 */
#include "state/records/Json_Client_Recipe_Upgrade.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/model/RecipeUpgradeCost.h"
#include "state/GameManager.h"

namespace {

// The top level of the recipe's static row, when it has one and its costs grow.
std::optional<int32_t> TopLevel(int32_t index) {
  // Without the managers there is no table to consult, so no upper limit applies and only the
  // minimum of 1 is checked.
  if (!Managers::Instance()) return std::nullopt;
  for (const auto& model : Managers::Data().Model_RecipeUpgradeList)
    if (model.Index == index) return RecipeTopLevel(model, GameManager::kMaxItemQuantity);
  return std::nullopt;
}

}  // namespace

const RowBounds<Json_Client_Recipe_Upgrade>& Json_Client_Recipe_Upgrade::Bounds() {
  static const RowBounds<Json_Client_Recipe_Upgrade> bounds = {{"RecipeLv", [](const Json_Client_Recipe_Upgrade& r) {
                                                                  const std::optional<int32_t> top = TopLevel(r.Index);
                                                                  // With a top level of 10, levels 1 to 10 pass while
                                                                  // 0 and 11 fail; with no known top, any level from 1
                                                                  // up passes.
                                                                  return r.RecipeLv >= 1 && (!top || r.RecipeLv <= *top);
                                                                }}};
  return bounds;
}

// Saved rows are paired by Index and supply RecipeLv.
void Recipe_UpgradeLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) { row.RecipeLv = saved.RecipeLv; });
}

Recipe_UpgradeLoader::List Recipe_UpgradeLoader::SuccessDumpLoad(std::string_view key, std::string_view version,
                                                                 std::string_view data) {
  // Only the exact text "[]" takes the reset path below; other text goes to the base class.
  if (data != "[]") return ReadWriteJsonData::SuccessDumpLoad(key, version, data);
  SetDumpPath();
  RecordServerData(key, version, data);
  _latestList = ClientLoad();
  record_io::Log("RecipeUpgrade Reset");
  _outdatedList = Reload();
  // Overwrite takes no arguments and works on the loader's own lists, so both must be assigned
  // before this call.
  Overwrite();
  return _latestList;
}

Recipe_UpgradeLoader::List Recipe_UpgradeLoader::ParseSavedRows(std::string_view text) {
  return WithinBounds(ParseRecordRows<Row>(text), Row::Bounds(), "Recipe_Upgrade");
}

Recipe_UpgradeLoader::Recipe_UpgradeLoader() : ReadWriteJsonData(StorableDataType::Recipe_Upgrade) {}
