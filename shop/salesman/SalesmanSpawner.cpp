/*
 * Drives the visits by two clocks whose completion events call back into this component. The end
 * of the wait only raises a flag, while the end of the stay clears the record and asks the
 * salesman to leave. The salesman restarts the clocks himself: the stay when he reaches his stand,
 * the wait when he has gone. Start has to set up both clocks before CheckCondition resumes one of
 * them.
 */
#include "shop/salesman/SalesmanSpawner.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "data/DataManager.h"
#include "engine/core/ComponentRegistry.h"
#include "shop/SalesmanManager.h"
#include "shop/salesman/SalesmanController.h"
#include "state/PlayerLevel.h"
#include "state/records/Json_Client_Player.h"

void SalesmanSpawner::Awake() {
  Managers::Salesman().Spawner = this;
  Managers::Observer().ePlayerLevelUp.Add(this, &SalesmanSpawner::HandleLevelUp);
}

void SalesmanSpawner::OnDestroy() {
  // At shutdown the managers may be gone first, and then there is no observer left to unsubscribe
  // from.
  if (!Managers::Instance()) return;
  Managers::Observer().ePlayerLevelUp.Remove(this, &SalesmanSpawner::HandleLevelUp);
  if (TimeKeeper* spawn = _spawnTimeKeeper.Get()) spawn->eTimeCompleted.Remove(this, &SalesmanSpawner::SpawnReady);
  if (TimeKeeper* stay = _stayTimeKeeper.Get()) stay->eTimeCompleted.Remove(this, &SalesmanSpawner::ChangeSalesman);
}

void SalesmanSpawner::Start() {
  if (TimeKeeper* spawn = _spawnTimeKeeper.Get()) {
    spawn->Init(kSpawnTimeName, kSpawnTime);
    // Removing before adding keeps a single subscription if the handler was already there.
    spawn->eTimeCompleted.Remove(this, &SalesmanSpawner::SpawnReady);
    spawn->eTimeCompleted.Add(this, &SalesmanSpawner::SpawnReady);
  }
  if (TimeKeeper* stay = _stayTimeKeeper.Get()) {
    stay->Init(kStayTimeName, kStayTime);
    stay->eTimeCompleted.Remove(this, &SalesmanSpawner::ChangeSalesman);
    stay->eTimeCompleted.Add(this, &SalesmanSpawner::ChangeSalesman);
  }
  CheckCondition();
}

int32_t SalesmanSpawner::RemainingTime_Spawn() const {
  const TimeKeeper* keeper = _spawnTimeKeeper.Get();
  // A missing clock reads as a full wait of 1200 seconds here, but as a finished stay of 0 below,
  // so neither suggests a visit.
  return keeper ? keeper->RemainingTime() : kSpawnTime;
}

int32_t SalesmanSpawner::RemainingTime() const {
  const TimeKeeper* keeper = _stayTimeKeeper.Get();
  return keeper ? keeper->RemainingTime() : 0;
}

void SalesmanSpawner::SetSpawnTimeKeeper() {
  // Lowered with the restart, or the finished wait would count for another visit.
  IsSpawnReady = false;
  if (TimeKeeper* keeper = _spawnTimeKeeper.Get()) {
    keeper->ResetTime();
    keeper->Bind();
  }
}

void SalesmanSpawner::SetStayTimeKeeper() {
  if (TimeKeeper* keeper = _stayTimeKeeper.Get()) {
    keeper->ResetTime();
    keeper->Bind();
  }
}

void SalesmanSpawner::CheckCondition() {
  SalesmanManager& manager = Managers::Salesman();
  // Tested before the level, so a visit on record is resumed whatever the player's level.
  if (manager.HasStayingSalesman()) {
    if (SalesmanController* salesman = manager.GetVisitableSalesman()) salesman->InstantSpawn();
    if (TimeKeeper* stay = _stayTimeKeeper.Get()) {
      // The saved time is applied rather than reset, so a scene start does not grant another full
      // 600 seconds.
      stay->ApplyUnixTime();
      stay->Bind();
    }
    return;
  }
  if (PlayerLevelOr(0) < kVisitLevel) return;
  if (TimeKeeper* spawn = _spawnTimeKeeper.Get()) {
    spawn->ApplyUnixTime();
    spawn->Bind();
  }
}

void SalesmanSpawner::HandleLevelUp() {
  if (PlayerLevelOr(0) < kVisitLevel || Managers::Salesman().HasStayingSalesman()) return;
  SetSpawnTimeKeeper();
  // The wait is first reset to 1200 seconds and then cut by the same 1200, leaving 0: a level-up
  // to 3 or beyond makes a salesman due at once. Reducing before the reset would have no effect.
  if (TimeKeeper* spawn = _spawnTimeKeeper.Get()) spawn->ReduceTime(kSpawnTime);
}

void SalesmanSpawner::ChangeSalesman() {
  SalesmanManager& manager = Managers::Salesman();
  // The record goes at once, even if he is in a conversation; he himself follows when he is idle
  // again.
  manager.ClearSalesmanData();
  if (SalesmanController* salesman = manager.CurrentSalesman.Get()) salesman->StartExitUntil();
}

void SalesmanSpawner::SpawnReady() { IsSpawnReady = true; }

void SalesmanSpawner::Register() { engine::ComponentRegistry::Register<SalesmanSpawner>("SalesmanSpawner"); }
