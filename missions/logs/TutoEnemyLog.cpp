#include "missions/logs/TutoEnemyLog.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/UpdateManager.h"
#include "engine/scene/FindInScenes.h"
#include "restaurant/guests/EnemyController.h"
#include "world/CharacterManager.h"

void TutoEnemyLog::OnEnable() { Managers::Updater().RegisterCustomUpdate(this); }

void TutoEnemyLog::OnDisable() {
  if (Managers::Instance()) Managers::Updater().RemoveCustomUpdate(this);
}

void TutoEnemyLog::OnDestroy() {
  OnDisable();
  TutorialLog::OnDestroy();
}

void TutoEnemyLog::SubscribeCount() { Managers::Observer().eEnemyDeaded.Add(this, [this] { AddCount(); }); }
void TutoEnemyLog::UnsubscribeCount() { Managers::Observer().eEnemyDeaded.Remove(this); }

EnemyController* TutoEnemyLog::Target() const { return _target.Get(); }

void TutoEnemyLog::Enable() {
  EnemyController* enemy = Managers::Character().CurrentEnemy.Get();
  if (!enemy) return;
  _target = enemy;
  if (engine::GameObject* hand = _hand.Get()) {
    hand->transform().SetPosition(enemy->transform().position());
    hand->SetActive(true);
  }
}

void TutoEnemyLog::Disable() {
  _target.Reset();
  if (engine::GameObject* hand = _hand.Get()) hand->SetActive(false);
}

void TutoEnemyLog::CustomUpdate() {
  EnemyController* enemy = _target.Get();
  engine::GameObject* hand = _hand.Get();
  if (enemy && hand) hand->transform().SetPosition(enemy->transform().position());
}

engine::Routine TutoEnemyLog::CheckLater() {
  co_await engine::WaitSeconds{kArrivalCheckSeconds};
  CheckCondition();
}

void TutoEnemyLog::OnEnemyArrived() {
  TutoEnemyLog* log = engine::FindInLoadedScenes<TutoEnemyLog>();
  if (!log) return;
  log->DisableTutorial();
  if (!log->gameObject()->activeInHierarchy()) return;
  log->StopRoutine(log->_arrivalCheck);
  log->_arrivalCheck = log->StartRoutine(log->CheckLater());
}
