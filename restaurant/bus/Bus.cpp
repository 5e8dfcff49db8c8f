/*
 * Keeps what the buses share: visibility, the link to the bus stop, the move sequence and the
 * scene listener. Show and Hide switch the skeleton and smoke together with IsRunning, and Hide
 * also passes control to the station, which decides on the next arrival. A derived bus fills in
 * the drive and the boarding.
 */
#include "restaurant/bus/Bus.h"

#include "core/Managers.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "restaurant/BusStation.h"
#include "restaurant/PurchaserManager.h"
#include "state/GameManager.h"

void Bus::Awake() {
  _busStation = gameObject()->GetComponentInParent<BusStation>();
  // A bus that is not placed under the stop uses the station known to the manager.
  if (!_busStation) _busStation = Managers::Purchaser().BusStation;
  _skeleton = gameObject()->GetComponentInChildren<engine::SkeletonRenderer>(true);
  if (engine::Engine* engine = engine::Engine::Current()) {
    engine->scenes.sceneLoaded.Add(this, &Bus::OnSceneChanged);
    _listening = true;
  }
}

void Bus::Start() { Hide(); }

void Bus::OnDestroy() {
  KillMove();
  // The flag keeps the listener from being removed again after a scene change has already done so.
  if (_listening)
    if (engine::Engine* engine = engine::Engine::Current()) engine->scenes.sceneLoaded.Remove(this, &Bus::OnSceneChanged);
  _listening = false;
}

void Bus::OnSceneChanged(engine::Scene&) {
  if (engine::Engine* engine = engine::Engine::Current()) engine->scenes.sceneLoaded.Remove(this, &Bus::OnSceneChanged);
  _listening = false;
  StopBusRoutines();
  KillMove();
}

void Bus::Show() {
  IsRunning = true;
  if (engine::SkeletonRenderer* skeleton = _skeleton.Get()) skeleton->gameObject()->SetActive(true);
  if (engine::GameObject* smoke = _smokeEffect.Get()) smoke->SetActive(true);
}

void Bus::Hide() {
  // Cleared before the station is asked, so that its check no longer sees this bus as running.
  IsRunning = false;
  if (engine::SkeletonRenderer* skeleton = _skeleton.Get()) skeleton->gameObject()->SetActive(false);
  if (engine::GameObject* smoke = _smokeEffect.Get()) smoke->SetActive(false);
  if (!Managers::Game().IsMainCheckComplete) return;
  // Looked up again because the station may not have been set yet when the bus awoke.
  if (!_busStation) _busStation = Managers::Purchaser().BusStation;
  if (BusStation* station = _busStation.Get()) station->CheckBusIncomingable();
}

void Bus::Boarding(IBusPassenger* passenger) { BoardingList.emplace_back(passenger); }

// The result borrows the entry's name without copying it, so use it at once and do not store it.
std::string_view Bus::CurrentAnimation() const {
  engine::SkeletonRenderer* skeleton = _skeleton.Get();
  if (!skeleton) return {};
  const engine::TrackEntry* entry = skeleton->state().GetCurrent(0);
  return entry ? std::string_view(entry->animationName()) : std::string_view{};
}

void Bus::PlayAnimation(std::string_view name, bool loop) {
  if (engine::SkeletonRenderer* skeleton = _skeleton.Get()) skeleton->state().SetAnimation(0, name, loop);
}

void Bus::KillMove() {
  if (_moveSeq) _moveSeq->Kill();
  _moveSeq = nullptr;
}
