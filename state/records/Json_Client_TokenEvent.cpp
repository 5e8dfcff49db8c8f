/*
 * Loads token event rows, checking the saved token amounts before they are merged into the
 * defaults. The daily amount is also held to a cap from the event's static row, found by Index.
 */
#include "state/records/Json_Client_TokenEvent.h"

#include "core/Managers.h"
#include "data/DataManager.h"

namespace {

// The daily cap of the event's static row, when it has one.
std::optional<double> DailyCap(int32_t index) {
  // An empty result lifts the cap instead of failing the row, whether the managers are not up yet
  // or the event has no static row.
  if (!Managers::Instance()) return std::nullopt;
  for (const auto& model : Managers::Data().Model_TokenEventList)
    if (model.Index == index) return static_cast<double>(model.MaxToken);
  return std::nullopt;
}

}  // namespace

const RowBounds<Json_Client_TokenEvent>& Json_Client_TokenEvent::Bounds() {
  static const RowBounds<Json_Client_TokenEvent> bounds = {
      {"EventToken", [](const Json_Client_TokenEvent& r) { return IsCount(r.EventToken); }},
      {"TodayToken",
       [](const Json_Client_TokenEvent& r) {
         // Looked up per row, since each event has its own cap. With MaxToken 300, 300 passes and
         // 301 fails; a MaxToken of 0 is a real cap that only 0 meets.
         const std::optional<double> cap = DailyCap(r.Index);
         return IsCount(r.TodayToken) && (!cap || r.TodayToken <= *cap);
       }},
      {"BonusToken", [](const Json_Client_TokenEvent& r) { return IsCount(r.BonusToken); }}};
  return bounds;
}

// Saved rows are paired by Index and supply EventToken, EventBuy, EventBonusGet, TodayToken,
// ADCount, BonusToken.
void TokenEventLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.EventToken = saved.EventToken;
    row.EventBuy = saved.EventBuy;
    row.EventBonusGet = saved.EventBonusGet;
    row.TodayToken = saved.TodayToken;
    row.ADCount = saved.ADCount;
    row.BonusToken = saved.BonusToken;
  });
}

TokenEventLoader::List TokenEventLoader::ParseSavedRows(std::string_view text) {
  return WithinBounds(ParseRecordRows<Row>(text), Row::Bounds(), "TokenEvent");
}

TokenEventLoader::TokenEventLoader() : ReadWriteJsonData(StorableDataType::TokenEvent) {}
