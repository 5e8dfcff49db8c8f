#include "missions/OfflineRewardManager.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "core/Managers.h"
#include "core/NotificationManager.h"
#include "data/DataFinder.h"
#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/CookwareDataHandler.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/log/Debug.h"
#include "engine/math/TruncateInt.h"
#include "engine/text/Format.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareStation.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

// The "OfflineTime" stamp's text, when the timer exists and holds one.
std::optional<std::string> OfflineStamp() {
  auto timer = DataFinder::General().FindSavedTimeBy(OfflineRewardManager::kSaveTimeName, false);
  if (!timer || !timer->EndTime || timer->EndTime->empty()) return std::nullopt;
  return timer->EndTime;
}

}  // namespace

int32_t OfflineRewardManager::MaxOfflineMinutes() {
  const int64_t minutes = int64_t{engine::TruncateToInt32(DataFinder::BonusStat().GetAccumulatedOfflineBonusStats())} + 120;
  return static_cast<int32_t>(std::min<int64_t>(minutes, std::numeric_limits<int32_t>::max()));
}

engine::BigNumber OfflineRewardManager::GetOfflineRewardValuePerMin() {
  engine::BigNumber total(0);
  for (const auto& handle : Managers::Cookware().EnabledCookwareList) {
    const CookwareStation* station = handle.Get();
    if (!station) continue;
    const auto record = DataFinder::Cookware().FindClientCookwareBy(station->CodeName());
    if (!record || !record->IsFound) continue;
    total = total + station->FoodPrice();
  }
  return total + total * engine::BigNumber(DataFinder::BonusStat().GetOfflineRewardBonusStats());
}

void OfflineRewardManager::FirstInit() {
  _offlineReward = engine::BigNumber(0);
  firstOfflineReward = false;
  engine::Debug::Log("[OfflineReward] First Init");
}

void OfflineRewardManager::SetReturnTime() {
  ReturnApplyTime = engine::TimeSpan();
  const std::optional<std::string> stamp = OfflineStamp();
  if (!stamp) return;
  if (const std::optional<engine::DateTime> moment = engine::text::ParseDateTime(*stamp))
    ReturnApplyTime = ServerTime::Now() - *moment;
}

void OfflineRewardManager::SendNotification() {
  if (!OfflineStamp()) return;
  const int64_t delay = static_cast<int64_t>(MaxOfflineMinutes()) * 60;
  engine::Debug::Log("[Notification] Send Notification OfflineReward : " + engine::text::FormatInt(delay));
  Managers::Notification().Send(TranslateHandler::ReadText("PushTitle_Offline"), TranslateHandler::ReadText("Push_Offline"),
                                delay);
}

void OfflineRewardManager::Init() {}

void OfflineRewardManager::AfterOfflineCheck() {}
