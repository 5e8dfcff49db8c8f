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
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Split.h"
#include "engine/time/DateTime.h"
#include "server/EventLogic.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_TokenEvent.h"

namespace {

std::string F0(double v) { return engine::text::FormatFixed(v, 0); }

bool IsDevServer() { return Managers::Instance() && Managers::Instance()->IsDevServer; }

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
  for (std::size_t i = 0; i < products.size(); ++i) {
    const std::vector<std::string> fields = engine::text::Split(products[i], '/');
    if (fields.size() == 6 && engine::text::ParseInt(fields[5]) == resetKind) buys.at(i) = fields[3];
  }
  row.EventBuy = engine::text::Join(buys, "/");
}

}  // namespace

void TokenEventManager::Init() {}

void TokenEventManager::Update_DailyToken() {
  bool handled = false;
  for (const auto& row : Managers::Data().Client_TokenEventList) {
    if (!row) continue;
    try {
      RefillBuys(*row, 1);
      row->TodayToken = 0;
      row->ADCount = 3;
      handled = true;
      if (!TokenEventList.empty()) UpdateTokenEventBuyCount(*row);
    } catch (const std::exception&) {
      // The row stays where it failed; the next row is reset.
    }
  }
  if (handled) Managers::Data().Save(StorableDataType::TokenEvent, false);
}

void TokenEventManager::Update_WeeklyToken() {
  for (const auto& row : Managers::Data().Client_TokenEventList) {
    if (!row) continue;
    RefillBuys(*row, 2);
    if (!TokenEventList.empty()) UpdateTokenEventBuyCount(*row);
  }
  Managers::Data().Save(StorableDataType::TokenEvent, false);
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
  for (std::size_t i = 0; i < event->TokenEventProductList.size() && i < buys.size(); ++i)
    if (const std::optional<int64_t> left = engine::text::ParseInt(buys[i]))
      event->TokenEventProductList[i].Products_CurBuy = static_cast<int32_t>(*left);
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
    if (event->TokenTodayValue >= event->TokenTodayMaxValue) return;
    // Only whole tokens count against the cap.
    const double counted = event->TokenTodayValue + std::trunc(value);
    if (counted >= event->TokenTodayMaxValue) {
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
  row->TodayToken = event->TokenTodayValue;
  event->TokenValue = after;
  ObserverManager::Raise(Managers::Observer().eGainToken);
  Managers::Data().Save(StorableDataType::TokenEvent, false);
}

// ---- checks

bool TokenEventManager::AnyListedEvent(std::optional<std::string_view> eventCode,
                                       const std::function<bool(const TokenEventData&)>& holds) const {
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
  const auto reached = [](const TokenEventData& event) {
    for (const TokenEvent_Bonus& bonus : event.TokenEventBonusList)
      if (bonus.Bonus_Target == event.TokenTargetBonusValue)
        return event.TokenBonusValue >= bonus.Bonus_Target && !bonus.Bonus_Get;
    return false;
  };
  return AnyListedEvent(eventCode, reached);
}

bool TokenEventManager::CheckActiveEvent() const {
  if (!EventLogic::EventList) return false;
  const engine::DateTime now = ServerTime::Now();
  for (const auto& event : TokenEventList) {
    if (!event) continue;
    for (const EventData& server : *EventLogic::EventList) {
      if (server.payload.find(event->TokenEventCode) == std::string::npos) continue;
      // The first server entry naming the event decides; its UTC window is compared with the game
      // clock as it stands.
      if (engine::DateTime::FromUnixSeconds(server.start_at) <= now &&
          now <= engine::DateTime::FromUnixSeconds(server.end_at))
        return true;
      break;
    }
  }
  return false;
}
