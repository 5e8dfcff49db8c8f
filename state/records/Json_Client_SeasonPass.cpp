/*
 * Merges saved season pass progress into the default rows, after checking the saved experience
 * against static data. ParseSavedRows applies the bounds to the parsed rows, and Overwrite later
 * copies the player's fields across.
 */
#include "state/records/Json_Client_SeasonPass.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"

namespace {

// The experience of the last level of the pass's static row, when it has one.
std::optional<int64_t> LastTargetExp(int32_t index) {
  // No result means no known limit, not a limit of zero; this also covers rows parsed before the
  // managers exist.
  if (!Managers::Instance()) return std::nullopt;
  for (const auto& model : Managers::Data().Model_SeasonPassList) {
    if (model.Index != index) continue;
    const std::vector<std::string> targets = engine::text::Split(model.TargetExp, '/');
    // The last entry counts as the top: "100/250/400" gives 400.
    return targets.empty() ? std::nullopt : engine::text::ParseInt(targets.back());
  }
  return std::nullopt;
}

}  // namespace

const RowBounds<Json_Client_SeasonPass>& Json_Client_SeasonPass::Bounds() {
  static const RowBounds<Json_Client_SeasonPass> bounds = {{"PassExp", [](const Json_Client_SeasonPass& r) {
                                                              // The table is built once, but this lookup runs at
                                                              // each check, so static rows loaded later still
                                                              // count. With a last target of 400, 400 passes and
                                                              // 401 does not; without one, only negative values
                                                              // fail.
                                                              const std::optional<int64_t> last = LastTargetExp(r.Index);
                                                              return r.PassExp >= 0 && (!last || r.PassExp <= *last);
                                                            }}};
  return bounds;
}

// Saved rows are paired by Index and supply PassPurchase, PassLevel, PassExp, PassMissionState,
// FreeOwned, PayOwned.
void SeasonPassLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.PassPurchase = saved.PassPurchase;
    row.PassLevel = saved.PassLevel;
    row.PassExp = saved.PassExp;
    row.PassMissionState = saved.PassMissionState;
    row.FreeOwned = saved.FreeOwned;
    row.PayOwned = saved.PayOwned;
  });
}

SeasonPassLoader::List SeasonPassLoader::ParseSavedRows(std::string_view text) {
  return WithinBounds(ParseRecordRows<Row>(text), Row::Bounds(), "SeasonPass");
}

SeasonPassLoader::SeasonPassLoader() : ReadWriteJsonData(StorableDataType::SeasonPass) {}
