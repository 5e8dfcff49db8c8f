/*
 * Lets fairies appear on a timer and pays the player for catching them. Init prepares the list of
 * kinds and joins the update, which gathers time and calls Spawn; Spawn takes a fairy from the
 * pool, places it and counts it. A catch is paid by a random draw, and both ways of paying meet in
 * EarnComplete, which changes the player's row and reports to the missions. With diamonds that
 * step waits for the grant, so the caught row is carried along in the callback.
 */
#include "restaurant/FairyManager.h"

#include <algorithm>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/PoolManager.h"
#include "core/UpdateManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "missions/MissionManager.h"
#include "restaurant/fairies/FairyController.h"
#include "server/EventLogic.h"
#include "server/ServerManager.h"
#include "server/ServerTime.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/StorableDataType.h"
#include "state/records/Json_Client_Fairy.h"
#include "world/grid/GridManager.h"
#include "world/grid/WalkableSlotFinder.h"

namespace {

constexpr const char* kHalloween = "Event_Halloween25";

// Returns the live row itself, shared with the data manager's list, so a change made through the
// pointer changes the player's record.
std::shared_ptr<Json_Client_Fairy> FindFairyRow(const std::string& codeName) {
  for (const auto& row : Managers::Data().Client_FairyList)
    if (row && row->CodeName == codeName) return row;
  return nullptr;
}

// The fairy record as it will be after the catch of `caught` (a copy; the live rows are changed
// only once the server has granted the diamonds).
std::string FairyRecordAfterCatch(const Json_Client_Fairy* caught) {
  std::vector<Json_Client_Fairy> copy;
  // The trip through JSON makes independent rows. Copying the list of shared pointers would let
  // the edits below reach the live records.
  engine::json::FromJson(Managers::Data().ListToJsonString(StorableDataType::Fairy), copy);
  if (caught)
    for (Json_Client_Fairy& row : copy)
      if (row.Index == caught->Index) {
        row.Owned = true;
        row.CatchCount += 1;
        break;
      }
  return engine::json::ToJson(copy);
}

}  // namespace

void FairyManager::Init() {
  ObserverManager& hub = Managers::Observer();
  // Removing this listener before adding it keeps a repeated Init from subscribing twice. The
  // update registration below follows the same pattern.
  hub.eStartTutorial.Remove(this);
  hub.eEndTutorial.Remove(this);
  hub.eStartTutorial.Add(this, [this] { _isTutorial = true; });
  hub.eEndTutorial.Add(this, [this] { _isTutorial = false; });
  CurCount = 0;
  _spawnTime = 0;
  CheckFairyList();
  Managers::Updater().RemoveCustomUpdate(this);
  Managers::Updater().RegisterCustomUpdate(this);
}

void FairyManager::CheckFairyList() {
  // The assignment replaces the old list, so repeated calls do not pile up names. The event is
  // tested only at this moment; one that starts later adds its kinds at the next call.
  _spawnableFairyList = {"Fairy_001", "Fairy_002", "Fairy_003", "Fairy_004", "Fairy_005"};
  if (CheckEvent(kHalloween))
    for (const char* name : {"Fairy_006", "Fairy_007", "Fairy_008", "Fairy_009", "Fairy_010"})
      _spawnableFairyList.emplace_back(name);
}

bool FairyManager::CheckEvent(const std::string& eventCode) const {
  if (!EventLogic::EventList) return false;
  // The code is searched for as a substring of the payload, and the first match settles the
  // answer, even if a later event with the same code is running.
  for (const EventData& event : *EventLogic::EventList)
    if (event.payload.find(eventCode) != std::string::npos) return EventLogic::IsRunning(event, ServerTime::Now());
  return false;
}

void FairyManager::CustomUpdate() {
  if (_isTutorial || CurCount >= kMaxFairies) return;
  const engine::Scene* scene = engine::Engine::Get().scenes.ActiveScene();
  if (!scene || scene->name() != "Main") return;
  // Time is gathered only while all the conditions above hold, and a pause keeps what was
  // gathered. After the third fairy the timer stands at 0, so a freed place waits the full 30 s.
  _spawnTime += engine::Time::deltaTime();
  if (_spawnTime >= kSpawnSeconds) Spawn();
}

void FairyManager::Spawn() {
  // Resetting before the early returns means that a failed spawn waits another full interval
  // instead of trying again every frame.
  _spawnTime = 0;
  if (_spawnableFairyList.empty()) return;
  const std::string& name =
      _spawnableFairyList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_spawnableFairyList.size())))];
  FairyController* fairy = Managers::Pool().GetFairy(name);
  if (!fairy) return;
  engine::Vector2 at{};
  if (WalkableSlotFinder* finder = Managers::Grid().WalkableSlotFinder.Get()) at = finder->GetRandomPosition();
  // The position is set before Enable, so the fairy is already in its place when it becomes
  // active. Without a slot finder it gets the default vector.
  fairy->transform().SetPosition({at.x, at.y, 0});
  fairy->Enable();
  CurCount += 1;
}

void FairyManager::CatchFairy(const std::string& codeName, engine::GameObject* target) {
  std::shared_ptr<Json_Client_Fairy> caught = FindFairyRow(codeName);
  // A missing row only logs; the catch is still paid, and the null pointer is handled further
  // down.
  if (!caught) engine::Debug::LogWarning("[Fairy] No fairy row : " + codeName);

  if (engine::Random::value() < kDiamondDraw) {
    Managers::Game().GainMoney(MoneyType::FishCoin, engine::BigNumber(engine::Random::Range(1, 6)), "CatchFairy",
                               target, true, false, false);
    EarnComplete(caught);
  } else {
    // The upper bound is exclusive, so this gives 1 or 2 diamonds, just as the coin draw above
    // gives 1 to 5.
    const int n = engine::Random::Range(1, 3);
    // The dump shows the record as if this catch were already counted, while the live row stays
    // unchanged until the done callback runs.
    Dump dump = ServerManager::CreateDump("Fairy", FairyRecordAfterCatch(caught.get()));
    // The grant completes this catch's own row, whatever other catches happen meanwhile.
    const bool asked = Managers::Game().EarnDiamond({.type = "Catch_Fairy",
                                                     .subId = n,
                                                     .value = static_cast<double>(n),
                                                     .cause = "CatchFairy",
                                                     .dump = std::move(dump),
                                                     .done = [this, caught] { EarnComplete(caught); },
                                                     .isEffect = target != nullptr});
    if (!asked) engine::Debug::LogWarning("[Fairy] Catch not granted : " + codeName);
  }
  // This counts for coins and diamonds alike and does not wait for the grant.
  Managers::Game().CountUnlockProfileImage("ProfileImage_" + codeName, "CatchFairy", 1);
}

void FairyManager::EarnComplete(const std::shared_ptr<Json_Client_Fairy>& caught) {
  // The shared pointer keeps the row alive while a grant is pending. Without a row nothing is
  // saved, but the mission report below is still sent.
  if (caught) {
    caught->Owned = true;
    caught->CatchCount += 1;
    Managers::Data().Save(StorableDataType::Fairy, false);
  }
  Managers::Mission().ReceiveReport("Catching_Fairy", 1);
}

void FairyManager::Clear() { EnabledFairyList.clear(); }
