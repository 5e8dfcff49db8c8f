/*
 * Carries a remodel from the reset of the stations to the opening of the fever that pays for it.
 * The caller stores the reward, CookwareReset marks it pending, gives up levels, missions and
 * coins and reloads the town, and ResetEnd finishes behind the transition and asks for the fever.
 * The reward travels in the player row, so it outlives a restart, while _isResetting and
 * _isCrediting live in memory only and hold the fever back at the wrong moments.
 */
#include "remodeling/RemodelingManager.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "core/PoolManager.h"
#include "core/SceneType.h"
#include "core/TimeManager.h"
#include "core/UIManager.h"
#include "core/transitions/TransitionType.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "engine/host/Engine.h"
#include "missions/MissionManager.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "remodeling/objects/RemodelableObject.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "restaurant/stations/CookwareStation.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_CookwareDecoMission.h"
#include "state/records/Json_Client_Event_Remodel_Mission.h"
#include "state/records/Json_Client_Player.h"
#include "world/camera/CameraController.h"

namespace {

// Tag of the one-shot scene-loaded hook that moves the camera after the reload.
const int kCameraHookTag = 0;

void RefreshPassBadge() {
  if (engine::GameObject* button = Managers::UI().Pass.gameObject()) button->SendMessage("CheckNotice");
}

}  // namespace

void RemodelingManager::SetRemodelingReward(double value) { _remodelingReward = engine::BigNumber(value); }

void RemodelingManager::Clear() { ClearRemodelableObjects(); }

// The reward is stored as text and parsed back by CookwareReset. Without a player row nothing is
// marked, and StartRemodelingFever then has nothing to open for.
void RemodelingManager::MarkRewardPending() {
  Json_Client_Player* player = Managers::Data().PlayerData();
  if (!player) return;
  player->IsRemodelingReward = true;
  player->SavedRemodelingRewardValue = _remodelingReward.ToString();
  Managers::Data().Save(StorableDataType::Player, false);
}

void RemodelingManager::CookwareReset(bool isTutorial) {
  DataManager& data = Managers::Data();
  // Raised before the reload starts, so that a fever request from the reloading town is turned
  // away until ResetEnd lowers it.
  _isResetting = true;
  // A reward still pending from an earlier remodel (its fever never closed) is the one this reset
  // leads to: it is kept, not overwritten.
  if (const Json_Client_Player* player = data.PlayerData(); player && player->IsRemodelingReward)
    _remodelingReward = engine::BigNumber::Parse(player->SavedRemodelingRewardValue).value_or(engine::BigNumber(0));
  // The reward is pending before anything is given up.
  MarkRewardPending();

  // Stations fall back to one above the upgrade's base value, not to a fixed level: with a base of
  // 0 they restart at 1, with a base of 4 at 5.
  const int32_t level = Managers::InformationUpgrade()._IU_CookwareBaseLvUp + 1;
  for (const auto& row : data.Client_CookwareList)
    if (row) row->CookwareLv = level;
  data.Save(StorableDataType::Cookware, false);

  for (const auto& row : data.Client_CookwareDecoMissionList) {
    if (!row) continue;
    // Every decoration mission goes back to its first stage with nothing counted and nothing
    // found.
    row->IsFound = false;
    row->CurMission = "Mission_01";
    row->CurCount = 0;
  }
  data.Save(StorableDataType::CookwareDecoMission, false);

  Managers::Game().SetCoin(engine::BigNumber(0));
  data.Save(StorableDataType::PlayerInventory, false);

  auto& loaded = engine::Engine::Get().scenes.sceneLoaded;
  // Any hook left from an earlier reset is taken off first, so a single load never moves the
  // camera twice.
  loaded.Remove(this, &kCameraHookTag);
  // The camera of the old scene goes with it, so the move waits for the new scene. The hook then
  // removes itself, and later scene loads leave the camera alone.
  loaded.Add(this, &kCameraHookTag, [this](engine::Scene&) {
    if (CameraController* camera = Managers::Game().Camera.Get())
      camera->Focus({kCameraX, kCameraY, 0}, kCameraMoveTime, -1);
    engine::Engine::Get().scenes.sceneLoaded.Remove(this, &kCameraHookTag);
  });

  Managers::UI().PlayTransitionWithSceneLoad(
      TransitionType::Ink, SceneType::Main, InkSprite::Remodeling,
      [] {
        if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Remodel_Loading, true);
      },
      [this, isTutorial] { ResetEnd(isTutorial); });
}

void RemodelingManager::ResetEnd(bool isTutorial) {
  // Must be lowered before TryRemodelingFever at the end of this method, which returns at once
  // while it is set.
  _isResetting = false;
  if (AudioManager* audio = Managers::Audio()) audio->StopSFX(Sound::Effect_Remodel_Loading);
  // The key has to be held before the fever is asked for: it is what turns that request into step
  // 26 instead of the plain fever.
  if (isTutorial) Managers::Tutorial().AddKey(TutorialKey::Remodel);
  Managers::Pool().Clear();
  MarkRewardPending();
  Managers::Time().UpdateNowTime("OfflineTime", 0);
  Managers::Data().Save(StorableDataType::SavedTime, false);
  if (ServerManager* server = Managers::Server()) server->CompareSave(false);
  TryRemodelingFever();
}

void RemodelingManager::TryRemodelingFever() {
  // The reloaded town's return chain asks before the reset has ended: the end step asks itself.
  if (_isResetting) return;
  TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.ContainsKey(TutorialKey::Remodel)) {
    tutorial.StartTutorial(26);
    return;
  }
  StartRemodelingFever();
}

void RemodelingManager::StartRemodelingFever() {
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // These checks come before the touch block, because only the delayed callback lifts it;
  // returning after blocking would leave the screen dead.
  if (!player || !player->IsRemodelingReward || _isCrediting) return;
  Managers::Game().SetIsTouchBlock(true);
  DeferredCallHelper::DelayCallBack(
      kFeverDelay,
      [] {
        Managers::Game().SetIsTouchBlock(false);
        Managers::UI().ShowPopup("Remodeling_Fever");
      },
      true);
}

void RemodelingManager::UpdateEventMission(std::string_view missionName, int32_t value, bool isDirectAssignment) {
  const auto record = DataFinder::Remodeling().FindClientRemodelMissionBy(missionName);
  if (!record) return;
  // With a count of 3 and a value of 2, adding gives 5 and direct assignment gives 2.
  record->CurrentCount = isDirectAssignment ? value : record->CurrentCount + value;
  Managers::Data().Save(StorableDataType::Event_Remodel_Mission, false);
}

// Must run while the stations still have their levels, so before CookwareReset. Stations at levels
// 4 and 7 and one without a record give a sum of 11 and a maximum of 7; with no station both are
// 0.
void RemodelingManager::UpdateAccumulationEventMission() {
  int32_t sum = 0;
  int32_t max = 0;
  for (const auto& handle : Managers::Cookware().EnabledCookwareList) {
    const CookwareStation* station = handle.Get();
    if (!station) continue;
    const auto record = station->ClientCookware();
    const int32_t level = record ? record->CookwareLv : 0;
    sum += level;
    max = std::max(max, level);
  }
  MissionManager& missions = Managers::Mission();
  missions.ReceiveReport("Play_Remodeling", 1, true);
  missions.ReceiveReportAccumulation("Remodel_LevelSum", sum, true);
  missions.ReceiveReportAccumulation("Remodel_LevelMax", max, true);
  RefreshPassBadge();
}

void RemodelingManager::AddRemodelableObject(RemodelableObject* obj) { _remodelableList.emplace_back(obj); }

void RemodelingManager::RemoveRemodelableObject(RemodelableObject* obj) {
  // Only one entry is erased, so an object registered twice stays listed once.
  auto it = std::find_if(_remodelableList.begin(), _remodelableList.end(),
                         [obj](const engine::Handle<RemodelableObject>& h) { return h.Get() == obj; });
  if (it != _remodelableList.end()) _remodelableList.erase(it);
}

RemodelableObject* RemodelingManager::GetRemodelableObject(RemodelingDecoType type) const {
  // Entries whose object is gone are skipped, not erased; they stay in the list until it is
  // cleared or they are removed.
  for (const auto& h : _remodelableList)
    if (RemodelableObject* obj = h.Get(); obj && obj->Type == type) return obj;
  return nullptr;
}
