/*
 * Turns the time since the saved offline stamp into a reward and leads into the popups that follow
 * a return to the game. Init is the entry: CheckGetableOffline measures the time into
 * _offlineTime, CalcularateOfflineReward turns that into _offlineReward, and ShowStep opens the
 * popup two frames later. When there is nothing to give, AfterOfflineCheck picks the next popup
 * instead. Once a reward has been shown, firstOfflineReward sends later Init calls straight to
 * AfterOfflineCheck until FirstInit clears it.
 */
#include "missions/OfflineRewardManager.h"

#include "events/AttendEventManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/Managers.h"
#include "core/DeferredCallHelper.h"
#include "core/NotificationManager.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "missions/TutorialManager.h"
#include "remodeling/RemodelingManager.h"
#include "server/IAPManager.h"
#include "server/ServerManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"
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
  // The sum is made in 64 bits and then limited, so a huge bonus cannot overflow. A bonus of 30
  // gives 150 minutes; without a bonus the limit is 120.
  const int64_t minutes = int64_t{engine::TruncateToInt32(DataFinder::BonusStat().GetAccumulatedOfflineBonusStats())} + 120;
  return static_cast<int32_t>(std::min<int64_t>(minutes, std::numeric_limits<int32_t>::max()));
}

// Adds the food price of each enabled station whose record is found, then the bonus share on top:
// prices of 100 and 50 with a bonus of 0.2 give 150 + 30 = 180 per minute.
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
  // Zeroed first, so a missing or unreadable stamp leaves a zero span and not the value of an
  // earlier call.
  ReturnApplyTime = engine::TimeSpan();
  const std::optional<std::string> stamp = OfflineStamp();
  if (!stamp) return;
  if (const std::optional<engine::DateTime> moment = engine::text::ParseDateTimeExact(*stamp))
    ReturnApplyTime = ServerTime::Now() - *moment;
}

void OfflineRewardManager::SendNotification() {
  if (!OfflineStamp()) return;
  // Minutes become seconds, 120 giving 7200, so the notice is timed for when the reward stops
  // growing. The cast comes before the multiplication because the largest minute limit times 60
  // does not fit in 32 bits.
  const int64_t delay = static_cast<int64_t>(MaxOfflineMinutes()) * 60;
  engine::Debug::Log("[Notification] Send Notification OfflineReward : " + engine::text::FormatInt(delay));
  Managers::Notification().Send(TranslateHandler::ReadText("PushTitle_Offline"), TranslateHandler::ReadText("Push_Offline"),
                                delay);
}

// Leaves CompareTime and _offlineTime as they were when the stamp is missing or cannot be read.
// With a readable stamp it sets both, even if the result is false.
bool OfflineRewardManager::CheckGetableOffline() {
  auto timer = DataFinder::General().FindSavedTimeBy(kSaveTimeName, true);
  if (!timer || !timer->EndTime || timer->EndTime->empty()) return false;
  const std::string& text = *timer->EndTime;
  const std::optional<engine::DateTime> moment = engine::text::ParseDateTimeExact(text);
  if (!moment) {
    engine::Debug::LogError("[OfflineReward] 시간 파싱 실패: " + text + " / 예외: not a MM/dd/yyyy HH:mm:ss time");
    if (ServerManager* server = Managers::Server()) server->OnLog("OfflineReward", "TimeParse Fail", text, false);
    return false;
  }
  CompareTime = ServerTime::Now() - *moment;
  const double minutes = CompareTime.TotalMinutes();
  const int32_t cap = MaxOfflineMinutes();
  // Only the upper end is limited: with a cap of 120, 200 minutes become 120, while 45.7 stays
  // 45.7. A stamp ahead of the server time gives negative minutes, which fail the one-minute test
  // below, so Init does not go on to a reward.
  _offlineTime = minutes >= cap ? cap : minutes;
  const bool rewardable = minutes >= 1;
  const std::string shownMinutes = engine::text::FormatGeneral(minutes);
  engine::Debug::Log(std::string("[OfflineReward] OffileRewardable : ") + (rewardable ? "True" : "False") +
                     " / CompareTime : " + shownMinutes);
  if (ServerManager* server = Managers::Server()) {
    server->OnLog("OfflineReward", "OffileRewardable", rewardable ? "True" : "False", false);
    server->OnLog("OfflineReward", "CompareTime", shownMinutes, false);
  }
  return rewardable;
}

// Needs _offlineTime from CheckGetableOffline, so that call has to come first.
void OfflineRewardManager::CalcularateOfflineReward() {
  engine::BigNumber total(0);
  for (const auto& handle : Managers::Cookware().EnabledCookwareList) {
    const CookwareStation* station = handle.Get();
    if (!station) continue;
    const auto record = DataFinder::Cookware().FindClientCookwareBy(station->CodeName());
    if (record && record->IsFound) total = total + station->FoodPrice();
  }
  // Only whole minutes pay. Prices totalling 150 over 45.7 minutes give 150 * 45 = 6750, and a
  // bonus of 0.2 raises that to 8100.
  total = total * engine::BigNumber(std::trunc(_offlineTime));
  _offlineReward = total + total * engine::BigNumber(DataFinder::BonusStat().GetOfflineRewardBonusStats());
}

void OfflineRewardManager::Init() {
  engine::Debug::Log("[Offline] OfflineReward Start");
  // During a purchase or a tutorial nothing is scheduled at all, not even AfterOfflineCheck.
  if (Managers::IAP().isPurchasing()) return;
  if (Managers::Tutorial().IsTutorial) {
    engine::Debug::Log("[Offline] OfflineReward Tutorial Return");
    return;
  }
  if (firstOfflineReward) {
    engine::Debug::Log("[Offline] First OfflineReward Return");
    AfterOfflineCheck();
    return;
  }
  if (CheckGetableOffline()) {
    CalcularateOfflineReward();
    // The callback captures nothing and fetches the manager again when it runs, so it holds no
    // pointer across the skipped frames.
    DeferredCallHelper::SkipFrame([] { Managers::OfflineReward().ShowStep(); }, 2);
  } else {
    DeferredCallHelper::SkipFrame([] { Managers::OfflineReward().AfterOfflineCheck(); }, 2);
  }
}

void OfflineRewardManager::ShowStep() {
  ServerManager* server = Managers::Server();
  const std::string shown = TranslateHandler::ConvertValue(_offlineReward);
  // Time away can still earn nothing, for example when no enabled station has been found.
  // firstOfflineReward then stays false, so a later Init measures again.
  if (!(_offlineReward > engine::BigNumber(0))) {
    if (server) server->OnLog("OfflineReward", "DontPopup", shown, false);
    AfterOfflineCheck();
    return;
  }
  firstOfflineReward = true;
  engine::Debug::Log("[Offline] First OfflineReward");
  UIManager& ui = Managers::UI();
  // A popup already on screen is told to run "Init" again for the new amount instead of being
  // opened a second time. Neither popup path calls AfterOfflineCheck from here.
  if (ui.IsPopupVisible("OfflineReward")) {
    ui.SendToOpenPopup("OfflineReward", "Init");
    if (server) server->OnLog("OfflineReward", "AlreadyPopup", shown, false);
    return;
  }
  ui.ShowPopup("OfflineReward");
  if (server) server->OnLog("OfflineReward", "ShowPopup", shown, false);
}

// Takes at most one step per call, because each branch returns. The order is therefore a priority:
// notice, attendance, remodeling reward, then the full-moon popup.
void OfflineRewardManager::AfterOfflineCheck() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  if (!player->DailyNotice) {
    DeferredCallHelper::SkipFrame([] { Managers::UI().ShowPopup("GameNotice"); }, 2);
    return;
  }
  // A level 1 player without attendance is not stopped here and falls through to the checks below.
  if (!player->IsAttendance && player->Level >= 2) {
    Managers::UI().ShowPopup("Attendance");
    return;
  }
  if (player->IsRemodelingReward) {
    const auto line = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_28_Content_04");
    // The tutorial key is added until its line is marked Clear, and a missing line counts as not
    // cleared. TryRemodelingFever runs in either case.
    if (!line || !line->Clear) Managers::Tutorial().AddKey(TutorialKey::Remodel);
    Managers::Remodeling().TryRemodelingFever();
    return;
  }
  if (Managers::AttendEvent().ShouldOpenFullmoonAttend())
    Managers::UI().ShowPopup(AttendEventManager::kFullmoonPopup);
}
