/*
 * Schedules reminders for timers that run out while the game is paused. PauseSendNotification
 * collects the running timers and passes each remaining time, in seconds, to Send, which applies
 * the player's option and the night rule before it schedules anything. Init registers the channel
 * that Send refers to by id, so it belongs before the first Send.
 */
#include "core/NotificationManager.h"

#include <cmath>

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/host/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/log/Debug.h"
#include "engine/platform/LocalNotifications.h"
#include "housing/expansion/PlacementAreaUpdater.h"
#include "housing/ResidentManager.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "missions/OfflineRewardManager.h"
#include "server/ServerTime.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"
#include "world/grid/GridManager.h"

void NotificationManager::Init() {
  // The id must stay equal to the channel that Send sets on each notification.
  engine::platform::LocalNotifications::RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 3});
  engine::Debug::Log("!!! Notifaction Android Init");
}

void NotificationManager::Send(const std::string& title, const std::string& desc, int64_t time) {
  Json_Client_Player* player = Managers::Data().PlayerData();
  // Without a loaded player row there is no option to consult, and the notification goes on to the
  // night check.
  if (player && !player->Notification) {
    engine::Debug::Log("!!! Notifaction Skip");
    return;
  }
  // A nonzero NightNotification lifts the night rule; with the default 0, the fire time must fall
  // outside the night hours.
  if (engine::PlayerPrefs::GetInt("NightNotification", 0) != 0 || !CheckNightTime(time)) {
    engine::platform::ScheduledNotification n;
    n.title = title;
    n.text = desc;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_0";
    n.channel = "channel_id";
    n.fireTime = engine::Engine::Get().clock.Now().AddSeconds(static_cast<double>(time));
    n.showInForeground = false;
    engine::platform::LocalNotifications::Schedule(std::move(n));
    engine::Debug::Log("!!! Notifaction Android Send : " + title + " / " + desc);
  } else {
    engine::Debug::Log("!!! Night Notifaction Send Skip");
  }
}

bool NotificationManager::CheckNightTime(int64_t checkTime) const {
  // The hour tested is that of firing, not of the call. Hours 0 to 7 and 23 count as night, 22:59
  // does not: at 22:30 server time a delay of 3600 gives 23:30, so the result is true.
  const int hour = ServerTime::Now().AddSeconds(static_cast<double>(checkTime)).Hour();
  return hour < 8 || hour > 22;
}

void NotificationManager::PauseSendNotification() {
  using TH = TranslateHandler;
  Managers::OfflineReward().SendNotification();

  if (auto campfire = DataFinder::General().FindSavedTimeBy("Campfire", true); campfire && campfire->SavedTime > 0)
    Send(TH::ReadText("PushTitle_FurnitureBreak"), TH::ReadText("Push_FurnitureBreak"), campfire->SavedTime);

  // A land being cleared in the loaded town.
  if (auto* woodsman = dynamic_cast<PlacementAreaUpdater*>(Managers::Grid().AreaUpdater.Get());
      woodsman && woodsman->State == PlacementAreaState::Running && woodsman->RemainingTime() > 0)
    Send(TH::ReadText("PushTitle_Expansion"), TH::ReadText("Push_Expansion"), woodsman->RemainingTime());

  // The first resident house under construction.
  for (const auto& handle : Managers::Resident().ResidentAreaList) {
    const Furniture_ResidentArea* area = handle.Get();
    if (!area || !area->ClientData || !area->HasResident() || area->ClientData->SavedTime <= 0) continue;
    Send(TH::ReadText("PushTitle_Resident_House"), TH::ReadText("Push_Resident_House"), area->ClientData->SavedTime);
    // At most one house is announced: the first in list order, even when another would finish
    // sooner.
    break;
  }

  if (auto rotation = DataFinder::General().FindSavedTimeBy("ShopPopup_Customize", false)) {
    // Both stored values are added and taken from the 14400 seconds of a rotation: a sum of 14000
    // leaves 400, and a sum of 14400 or more sends nothing.
    const float remaining = static_cast<float>(kShopRotationSeconds) -
                            (static_cast<float>(rotation->SavedTime) +
                             static_cast<float>(TimeManager::LoadUnixTime(rotation->EndTime.value_or(""))));
    if (remaining > 0)
      Send(TH::ReadText("PushTitle_ShopRotate"), TH::ReadText("Push_ShopRotate"), static_cast<int64_t>(remaining));
  }
}

void NotificationManager::CancelAll() { engine::Debug::Log("!!! Notifaction Android Cancle"); }
