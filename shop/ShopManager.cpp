/*
 * Keeps one running number, _roullet_savedTime, that the restore, the frame update and the timer
 * stamp all read or write. Init restores it before joining the update list, so the first frame
 * adds to the restored value and not to zero.
 */
#include "shop/ShopManager.h"

#include "core/Managers.h"
#include "core/TimeManager.h"
#include "core/UpdateManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/scene/FindInScenes.h"
#include "engine/time/Time.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"

ShopManager::~ShopManager() = default;

void ShopManager::Init() {
  Check_Now_RoulletSaveTime();
  Managers::Updater().RegisterCustomUpdate(this);
}

void ShopManager::Check_Now_RoulletSaveTime() {
  _roullet_savedTime = 0;
  const auto saved = DataFinder::General().FindSavedTimeBy(kSaveTimeName, true);
  if (!saved) return;
  // A stamp 100 s old with 50 saved seconds restores 150, which leaves 150 s to wait.
  _roullet_savedTime = static_cast<float>(TimeManager::LoadUnixTime(saved->EndTime.value_or(""))) + saved->SavedTime;
}

void ShopManager::CustomUpdate() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player || player->ShopRoulletEnable) return;
  _roullet_savedTime += engine::Time::deltaTime();
  // The comparison is strict: at exactly 300 elapsed seconds the remainder is 0 and the flag waits
  // for a later frame.
  if (GetRoulletTime() < 0) {
    player->ShopRoulletEnable = true;
    Managers::Data().Save(StorableDataType::Player, false);
    CheckRoulletPanelCondition();
  }
}

void ShopManager::CheckRoulletPanelCondition() {
  if (engine::GameObject* panel = engine::FindNamedInLoadedScenes("ShopRoulletPanel")) panel->SendMessage("CheckEnable");
}

void ShopManager::SetRoulletTime() {
  // Zeroed before UpdateTimeData, which writes this value to the timer; the reload after it would
  // otherwise bring the old seconds back.
  _roullet_savedTime = 0;
  UpdateTimeData();
  Check_Now_RoulletSaveTime();
  CheckRoulletPanelCondition();
}

void ShopManager::BindTimeSaveHandler() {
  UpdateTimeData();
  // Removed first so that a repeated bind does not leave a second handler.
  Managers::Time().ePeriodicUpdate.Remove(this);
  Managers::Time().ePeriodicUpdate.Add(this, [this] { UpdateTimeData(); });
}

void ShopManager::UnbindTimeSaveHandler() {
  UpdateTimeData();
  Managers::Time().ePeriodicUpdate.Remove(this);
}

void ShopManager::UpdateTimeData() { Managers::Time().UpdateNowTime(kSaveTimeName, _roullet_savedTime); }
