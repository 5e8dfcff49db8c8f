/*
 * Turns static event rows plus player rows into a list of running events, and keeps the two in
 * step while tokens are earned, spent and reset. Init builds the list; the other methods find an
 * event in it by code or index and then its record row by the same index. Balance changes and
 * resets go to the row and the listed object before the records are saved locally, while shop and
 * bonus claims are edited in the object and reach the row through SaveEventData. Because lookups
 * work on that list, Init has to run first: until then codes find nothing and the checks answer
 * false.
 */
#include "events/TokenEventManager.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/EventDataHandler.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "events/EventText.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/time/DateTime.h"
#include "server/EventLogic.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace {

// Audit lines show amounts without decimals; the stored balance is not rounded and keeps its
// fraction.
std::string F0(double v) { return engine::text::FormatFixed(v, 0); }

// Without a Managers instance the answer is false, so both notice checks built on it stay off.
bool IsDevServer() { return Managers::Instance() && Managers::Instance()->IsDevServer; }

// Reads the advert count from the record row, not from the listed event, which has no such field;
// a missing row counts as no adverts left.
bool HasAdvertsLeft(const TokenEventData& event) {
  auto row = DataFinder::Event().FindClientTokenEventBy(event.TokenEventIndex);
  return row && row->ADCount > 0;
}

// Sets the buys left of the row's products whose reset kind (sixth field) is resetKind to their
// maximum (fourth field). Throws std::out_of_range when EventBuy has no value at such a product.
void RefillBuys(Json_Client_TokenEvent& row, int64_t resetKind) {
  const Json_Model_TokenEvent model = DataFinder::Event().FindModelTokenEventBy(row.Index);
  const std::vector<std::string> products = engine::text::Split(model.EventProducts, '@');
  std::vector<std::string> buys = engine::text::Split(row.EventBuy, '/');
  // Product i and buy value i belong together by position. With resetKind 1, a first product
  // "a/b/10/5/100/1" and buys "2/0", the first value becomes "5" and the row text "5/0".
  for (std::size_t i = 0; i < products.size(); ++i) {
    const std::vector<std::string> fields = engine::text::Split(products[i], '/');
    if (fields.size() == 6 && engine::text::ParseInt(fields[5]) == resetKind) buys.at(i) = fields[3];
  }
  // The text is joined only after the loop, so a throw from at() leaves EventBuy exactly as it
  // was.
  row.EventBuy = engine::text::Join(buys, "/");
}

}  // namespace

// ---- listing

namespace {

// Reads the event of one static row; none (with the reason) when its record row cannot carry it.
std::shared_ptr<TokenEventData> ReadEvent(const Json_Model_TokenEvent& model, const Json_Client_TokenEvent& row,
                                          std::string& why) {
  using engine::text::ParseDouble;
  using engine::text::ParseInt32;
  using engine::text::Split;
  auto event = std::make_shared<TokenEventData>();
  event->TokenEventIndex = model.Index;
  event->TokenEventCode = model.EventCode;
  // Running values such as balance, today's count and spent total come from the player row; the
  // daily cap and the code come from the static row.
  event->TokenValue = row.EventToken;
  event->TokenTodayMaxValue = model.MaxToken;
  event->TokenTodayValue = row.TodayToken;
  event->TokenBonusValue = row.BonusToken;

  const std::vector<std::string> buys = Split(row.EventBuy, '/');
  const std::vector<std::string> products = Split(model.EventProducts, '@');
  for (std::size_t i = 0; i < products.size(); ++i) {
    const std::vector<std::string> f = Split(products[i], '/');
    // An entry without exactly six fields, or with a number that does not parse, is dropped alone.
    // This test comes before the buy value is looked up, so a malformed entry never causes the
    // event to be refused for a missing value.
    if (f.size() != 6) continue;
    const auto value = ParseDouble(f[2]);
    const auto maxBuy = ParseInt32(f[3]);
    const auto price = ParseDouble(f[4]);
    const auto reset = ParseInt32(f[5]);
    if (!value || !maxBuy || !price || !reset) continue;
    // A missing buy value refuses the whole event, with the position given from 1: three products
    // and buys "4/2" give "no buy value for product 3".
    if (i >= buys.size()) {
      why = "no buy value for product " + engine::text::FormatInt(static_cast<int64_t>(i + 1));
      return nullptr;
    }
    const auto left = ParseInt32(buys[i]);
    if (!left) continue;
    event->TokenEventProductList.push_back({f[0], f[1], *value, *maxBuy, *price, *left, *reset});
  }

  // The text "null" and an empty text differ: "null" keeps the event off the list, an empty one
  // lists it with no bonuses.
  if (model.EventBonusList == "null") {
    why = "no bonus list";
    return nullptr;
  }
  const std::vector<std::string> flags = Split(row.EventBonusGet, '/');
  if (!model.EventBonusList.empty()) {
    const std::vector<std::string> bonuses = Split(model.EventBonusList, '@');
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
      const std::vector<std::string> f = Split(bonuses[i], '/');
      if (f.size() != 4) continue;
      const auto value = ParseDouble(f[2]);
      const auto target = ParseInt32(f[3]);
      if (!value || !target) continue;
      if (i >= flags.size()) {
        why = "no claim flag for bonus " + engine::text::FormatInt(static_cast<int64_t>(i + 1));
        return nullptr;
      }
      const auto got = event_text::ParseTruth(flags[i]);
      if (!got) continue;
      event->TokenEventBonusList.push_back({f[0], f[1], *value, *target, *got});
    }
  }
  // Leaves the target at the first unclaimed bonus, or at the last one when none is open. Targets
  // 100, 200 and 300 with only the first claimed give 200; with all three claimed, 300. Without
  // bonuses it stays 0.
  for (const TokenEvent_Bonus& bonus : event->TokenEventBonusList) {
    event->TokenTargetBonusValue = bonus.Bonus_Target;
    if (!bonus.Bonus_Get) break;
  }

  if (model.EventTokenAcquisition == "null") {
    why = "no acquisition list";
    return nullptr;
  }
  // As with the bonuses, an empty text still lists the event, here with no ways to earn.
  if (!model.EventTokenAcquisition.empty())
    for (const std::string& entry : Split(model.EventTokenAcquisition, '@')) {
      const std::vector<std::string> f = Split(entry, '/');
      if (f.size() != 2) continue;
      if (const auto value = ParseDouble(f[1])) event->TokenEventAcquisitionList.push_back({f[0], *value});
    }
  return event;
}

// The buys left and bonus claims of an event, as its record row writes them.
void WriteBack(const TokenEventData& event, Json_Client_TokenEvent& row) {
  // Both texts are rebuilt from the event's lists in list order, replacing what the row held: buys
  // 3, 0 and 5 become "3/0/5".
  std::vector<std::string> buys, flags;
  for (const TokenEvent_Products& p : event.TokenEventProductList) buys.push_back(engine::text::FormatInt(p.Products_CurBuy));
  for (const TokenEvent_Bonus& b : event.TokenEventBonusList) flags.push_back(event_text::TrueFalse(b.Bonus_Get));
  row.EventBuy = engine::text::Join(buys, "/");
  row.EventBonusGet = engine::text::Join(flags, "/");
}

}  // namespace

void TokenEventManager::Init() {
  // The old objects are released, not updated, so a holder of a shared pointer from before keeps a
  // state that no longer follows the manager.
  TokenEventList.clear();
  for (const Json_Model_TokenEvent& model : Managers::Data().Model_TokenEventList) {
    if (!event_text::IsAnnounced(model.EventCode)) continue;
    const auto row = DataFinder::Event().FindClientTokenEventBy(model.Index);
    // This reason stands only when there is no row; ReadEvent replaces it whenever it returns
    // null.
    std::string why = "no player row";
    std::shared_ptr<TokenEventData> event = row ? ReadEvent(model, *row, why) : nullptr;
    if (!event) {
      // Without a bonus or acquisition list the event is simply not on; a missing row is a fault.
      if (why != "no bonus list" && why != "no acquisition list")
        engine::Debug::Log(fmt::format("[TokenEvent] Init : TokenEvent {0} ({1}) not listed: {2}", model.Index,
                                       model.EventCode, why));
      continue;
    }
    TokenEventList.push_back(std::move(event));
  }
}

void TokenEventManager::UseToken(std::string_view eventCode, double value, const std::string& cause) {
  TokenEventData* event = FindTokenEventBy(eventCode);
  if (!event) return;
  auto row = DataFinder::Event().FindClientTokenEventBy(event->TokenEventIndex);
  // Both the event and its row must exist before anything changes, so a failed lookup cannot leave
  // one charged and the other not.
  if (!row) return;
  const double spentBefore = event->TokenBonusValue;
  event->TokenBonusValue += value;
  // The row's balance is the starting point, not the listed event's copy, which is overwritten
  // with the result below. Nothing here stops the result from going below zero.
  const double before = row->EventToken;
  const double after = before - value;
  // Without a server manager only the audit lines are skipped; the spend still goes through. A
  // spend of 10 after 40 logs 40, 10 and 50 for the spent total.
  if (ServerManager* server = Managers::Server()) {
    server->OnLog("eventtoken_bonus", event->TokenEventCode + "_Token_Bonus", F0(spentBefore), F0(value),
                  F0(event->TokenBonusValue), cause, false);
    server->OnLog("eventtoken_use", event->TokenEventCode + "_Token", F0(before), F0(value), F0(after), cause, false);
  }
  row->EventToken = after;
  row->BonusToken = event->TokenBonusValue;
  event->TokenValue = after;
  // Raised after the row and the event both hold the new balance, so a listener may read either
  // one.
  ObserverManager::Raise(Managers::Observer().eUseToken);
  Managers::Data().Save(StorableDataType::TokenEvent, false);
}

void TokenEventManager::UpdateToken() {
  // The copy runs from row to event, the opposite way to SaveEventData, so it suits changes made
  // directly to the rows. Events without a row keep their balance.
  for (const auto& event : TokenEventList)
    if (event)
      if (auto row = DataFinder::Event().FindClientTokenEventBy(event->TokenEventIndex)) event->TokenValue = row->EventToken;
  ObserverManager& hub = Managers::Observer();
  ObserverManager::Raise(hub.eGainToken);
  ObserverManager::Raise(hub.eUseToken);
  Managers::Data().Save(StorableDataType::TokenEvent, false);
}

void TokenEventManager::SaveEventData(std::string_view eventCode) {
  if (const TokenEventData* event = FindTokenEventBy(eventCode)) ProcessSaving(event->TokenEventIndex);
}

void TokenEventManager::ProcessSaving(int32_t idx) {
  for (const auto& event : TokenEventList) {
    if (!event || event->TokenEventIndex != idx) continue;
    auto row = DataFinder::Event().FindClientTokenEventBy(idx);
    // Without a row there is nothing to write to, so no save is made either.
    if (!row) return;
    WriteBack(*event, *row);
    Managers::Data().Save(StorableDataType::TokenEvent, false);
    return;
  }
}

void TokenEventManager::UpdateTargetBonus(std::string_view eventCode) {
  TokenEventData* event = FindTokenEventBy(eventCode);
  if (!event) return;
  for (const TokenEvent_Bonus& bonus : event->TokenEventBonusList)
    if (!bonus.Bonus_Get) {
      event->TokenTargetBonusValue = bonus.Bonus_Target;
      return;
    }
}

std::vector<std::shared_ptr<Json_Client_TokenEvent>> TokenEventManager::GetUpdateDumpData(
    std::string_view eventCode, const TokenEvent_Bonus* bonusData) const {
  // The rows go through JSON text and back, which yields separate objects; writing to them cannot
  // reach the live records.
  auto rows = ParseRecordRows<Json_Client_TokenEvent>(RecordRowsToJson(Managers::Data().Client_TokenEventList));
  const TokenEventData* event = FindTokenEventBy(eventCode);
  if (!event) return rows;
  // The event is copied by value with its lists, so the claim set below stays out of the running
  // state.
  TokenEventData copy = *event;
  // Bonuses are matched by target value, not by address, so bonusData may be a changed copy of a
  // listed bonus. With null the row simply shows the present claims.
  if (bonusData)
    for (TokenEvent_Bonus& bonus : copy.TokenEventBonusList)
      if (bonus.Bonus_Target == bonusData->Bonus_Target) bonus.Bonus_Get = bonusData->Bonus_Get;
  for (auto& row : rows)
    if (row && row->Index == copy.TokenEventIndex) WriteBack(copy, *row);
  return rows;
}

// ---- resets

void TokenEventManager::Update_DailyToken() {
  bool handled = false;
  for (const auto& row : Managers::Data().Client_TokenEventList) {
    if (!row) continue;
    try {
      // Runs first because it can throw; a row that fails here keeps its TodayToken and ADCount as
      // well.
      RefillBuys(*row, 1);
      row->TodayToken = 0;
      row->ADCount = 3;
      // Set before the listed event is refreshed, so the changed row is still saved if that
      // refresh throws.
      handled = true;
      if (!TokenEventList.empty()) UpdateTokenEventBuyCount(*row);
    } catch (const std::exception&) {
      // The row stays where it failed; the next row is reset.
    }
  }
  if (handled) Managers::Data().Save(StorableDataType::TokenEvent, false);
}

void TokenEventManager::Update_WeeklyToken() {
  bool handled = false;
  for (const auto& row : Managers::Data().Client_TokenEventList) {
    if (!row) continue;
    try {
      // Only products of kind 2 are refilled; today's count and the advert count are left to the
      // daily reset.
      RefillBuys(*row, 2);
      handled = true;
      if (!TokenEventList.empty()) UpdateTokenEventBuyCount(*row);
    } catch (const std::exception& e) {
      engine::Debug::LogError(fmt::format("[TokenEvent] Update_WeeklyToken : TokenEvent {0} failed: {1}", row->Index, e.what()));
    }
  }
  if (handled) Managers::Data().Save(StorableDataType::TokenEvent, false);
}

void TokenEventManager::UpdateTokenEventBuyCount(const Json_Client_TokenEvent& client) {
  TokenEventData* event = nullptr;
  for (const auto& listed : TokenEventList)
    if (listed && listed->TokenEventIndex == client.Index) {
      event = listed.get();
      break;
    }
  if (!event) {
    engine::Debug::Log(fmt::format("[TokenEvent] UpdateTokenEventBuyCount : TokenEvent {0} not found", client.Index));
    return;
  }
  const std::vector<std::string> buys = engine::text::Split(client.EventBuy, '/');
  // Stops at the end of the shorter list, and a text that is not a number leaves the present count
  // as it is.
  for (std::size_t i = 0; i < event->TokenEventProductList.size() && i < buys.size(); ++i)
    if (const std::optional<int32_t> left = engine::text::ParseInt32(buys[i]))
      event->TokenEventProductList[i].Products_CurBuy = *left;
  event->TokenTodayValue = client.TodayToken;
}

// ---- lookups

TokenEventData* TokenEventManager::FindTokenEventBy(std::string_view eventCode) const {
  for (const auto& event : TokenEventList)
    if (event && event->TokenEventCode == eventCode) return event.get();
  return nullptr;
}

double TokenEventManager::GetTokenEventValueBy(std::string_view eventCode) const {
  const TokenEventData* event = FindTokenEventBy(eventCode);
  // An unknown code gives the same 0 as an empty balance; use FindTokenEventBy where the
  // difference matters.
  return event ? event->TokenValue : 0.0;
}

// ---- gains

void TokenEventManager::GainToken(std::string_view eventCode, double value, const std::string& cause, bool isCount) {
  TokenEventData* event = FindTokenEventBy(eventCode);
  if (!event) return;
  auto row = DataFinder::Event().FindClientTokenEventBy(event->TokenEventIndex);
  if (!row) return;

  double amount = value;
  if (isCount) {
    // Returns before any change, so a counted gain at the cap leaves no audit line, raises no
    // event and saves nothing.
    if (event->TokenTodayValue >= event->TokenTodayMaxValue) return;
    // Only whole tokens count against the cap.
    const double counted = event->TokenTodayValue + std::trunc(value);
    // With a cap of 100 and 95 counted, a gain of 7.5 makes 102, so 5 is added and the count
    // becomes 100. A gain of 2.5 makes 97: the balance gets the full 2.5 but the count rises by 2.
    // Landing exactly on the cap also takes this branch, so 5.5 adds 5.
    if (counted >= event->TokenTodayMaxValue) {
      // Must be worked out before the next line raises today's count to the cap, or the amount
      // would be 0.
      amount = event->TokenTodayMaxValue - event->TokenTodayValue;
      event->TokenTodayValue = event->TokenTodayMaxValue;
    } else {
      event->TokenTodayValue = std::trunc(counted);
    }
  }

  const double before = row->EventToken;
  const double after = before + amount;
  if (ServerManager* server = Managers::Server())
    server->OnLog("eventtoken_earn", event->TokenEventCode + "_Token", F0(before), F0(amount), F0(after), cause, false);
  row->EventToken = after;
  // For an uncounted gain this writes today's count back unchanged, so such gains never use up the
  // cap.
  row->TodayToken = event->TokenTodayValue;
  event->TokenValue = after;
  ObserverManager::Raise(Managers::Observer().eGainToken);
  Managers::Data().Save(StorableDataType::TokenEvent, false);
}

// ---- checks

bool TokenEventManager::AnyListedEvent(std::optional<std::string_view> eventCode,
                                       const std::function<bool(const TokenEventData&)>& holds) const {
  // With a code only that event is tested and an unlisted code gives false; without one the search
  // stops at the first event that passes.
  if (eventCode) {
    const TokenEventData* event = FindTokenEventBy(*eventCode);
    return event && holds(*event);
  }
  for (const auto& event : TokenEventList)
    if (event && holds(*event)) return true;
  return false;
}

bool TokenEventManager::CheckAdNotice(std::optional<std::string_view> eventCode) const {
  return IsDevServer() && AnyListedEvent(eventCode, HasAdvertsLeft);
}

bool TokenEventManager::CheckBonusRewardNotice(std::optional<std::string_view> eventCode) const {
  if (!IsDevServer()) return false;
  // The first bonus with the current target decides alone. With target 200 and 250 spent the
  // answer is true until that bonus is claimed; an event without bonuses gives false.
  const auto reached = [](const TokenEventData& event) {
    for (const TokenEvent_Bonus& bonus : event.TokenEventBonusList)
      if (bonus.Bonus_Target == event.TokenTargetBonusValue)
        return event.TokenBonusValue >= bonus.Bonus_Target && !bonus.Bonus_Get;
    return false;
  };
  return AnyListedEvent(eventCode, reached);
}

bool TokenEventManager::CheckActiveEvent() const {
  // The server's list may be absent, in which case no event counts as active.
  if (!EventLogic::EventList) return false;
  const engine::DateTime now = ServerTime::Now();
  for (const auto& event : TokenEventList) {
    if (!event) continue;
    for (const EventData& server : *EventLogic::EventList) {
      // The code may stand anywhere in the payload text; entries that do not contain it are passed
      // over.
      if (server.payload.find(event->TokenEventCode) == std::string::npos) continue;
      // The first server entry naming the event decides; its UTC window is compared with the game
      // clock as it stands.
      if (engine::DateTime::FromUnixSeconds(server.start_at) <= now &&
          now <= engine::DateTime::FromUnixSeconds(server.end_at))
        return true;
      // Leaves only the inner loop: a closed window rules out this event, and the next listed one
      // is still tried.
      break;
    }
  }
  return false;
}
