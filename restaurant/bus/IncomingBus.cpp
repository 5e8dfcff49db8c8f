/*
 * Drives the bus to the stop with a tween sequence, whose last callback starts a routine that lets
 * the riders off. There are two ways in: StartMove brings ordinary passengers, TutorialSpawn
 * brings the player and the partner. Both replace the sequence in _moveSeq, and both getting-off
 * routines share _gettingOff, so starting one stops the other. Either routine ends by telling the
 * station to ready the departing bus and hiding this one. StartMove drives from wherever the bus
 * stands, so Spawn has to place it first.
 */
#include "restaurant/bus/IncomingBus.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "missions/TutorialManager.h"
#include "world/DialogManager.h"
#include "restaurant/BusStation.h"
#include "server/SDKManager.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/CharacterManager.h"
#include "world/characters/Partner.h"
#include "world/characters/Player.h"

namespace {

constexpr float kPlayerSpawnDelay = 0.5f;
constexpr float kPlayerFocusSeconds = 0.5f;
constexpr float kPlayerFocusSize = 12;
const engine::Vector2 kPlayerSpawnOffset{-4, -6};
const engine::Vector2 kPlayerOffset{-3, 1};

engine::Vector3 At(engine::Vector2 p, float z) { return {p.x, p.y, z}; }

}  // namespace

// Takes x and y from the station and keeps the bus's own z, so its depth is unchanged; without a
// station the bus stays where it is.
void IncomingBus::Spawn() {
  if (BusStation* station = _busStation.Get()) transform().SetPosition(At(station->DepartPos(), transform().position().z));
}

void IncomingBus::StartMove() {
  // An earlier drive has to end first, or two sequences would move the same transform.
  KillMove();
  BusStation* station = _busStation.Get();
  // Without a station the target is the bus's own position: it does not travel, but the sequence
  // still runs its full time and the passengers still get off.
  const engine::Vector3 arrival = station ? At(station->ArrivalPos(), transform().position().z) : transform().position();
  // The callbacks capture a handle and not this, so one that runs after the bus is gone finds null
  // and does nothing.
  engine::Handle<IncomingBus> self(this);
  _moveSeq = engine::tween::MakeSequence();
  _moveSeq->AppendCallback([self] {
    if (IncomingBus* me = self.Get()) {
      me->PlayKlaxon();
      me->PlayMoveAnimation();
    }
  });
  _moveSeq->Append(engine::tween::Move(transform(), arrival, _busDuration)->SetEase(engine::tween::Ease::OutSine));
  _moveSeq->AppendCallback([self] {
    if (IncomingBus* me = self.Get()) me->PlayStopStartAnimation();
  });
  // With the default 5 s drive, getting off starts 5 + 2 = 7 s after the sequence begins.
  _moveSeq->AppendInterval(kStopSeconds);
  _moveSeq->AppendCallback([self] {
    IncomingBus* me = self.Get();
    if (!me) return;
    me->PlayIdleAnimation();
    me->StopMove();
    me->GettingOff();
    // A time given to SetSpeed lasts for one completed drive: after SetSpeed(3) this drive takes 3
    // s and the next one 5 s. A drive killed before this callback leaves the value in place.
    me->_busDuration = kDriveSeconds;
  });
  _moveSeq->SetTarget(this);
}

void IncomingBus::PlayKlaxon() {
  if (!Managers::UI().IsMainUIActivated) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vector3 cam = camera->transform().position();
  const engine::Vector3 at = transform().position();
  // Distance is measured in x and y, leaving out the camera's z. The limit itself is silent:
  // offsets of 18 and 24 give exactly 30, so no horn.
  if (std::hypot(at.x - cam.x, at.y - cam.y) >= kKlaxonDistance) return;
  if (AudioManager* audio = Managers::Audio()) audio->PlaySFX(Sound::Effect_Bus);
}

void IncomingBus::GettingOff() {
  // Drops passengers that are gone or have left the boarding state since they were chosen, so the
  // routine neither spawns them nor spends a wait on them.
  std::erase_if(BoardingList, [](const BusPassengerHandle& p) {
    const IBusPassenger* passenger = p.Get();
    return !passenger || passenger->GetCharacterState() != CharacterState::Boarding;
  });
  StopRoutine(_gettingOff);
  // The routine takes its list by value, so later changes to BoardingList do not disturb the loop
  // while it is suspended.
  _gettingOff = StartRoutine(GettingOffRoutine(BoardingList));
}

engine::Routine IncomingBus::GettingOffRoutine(std::vector<BusPassengerHandle> passengers) {
  bool first = true;
  for (const BusPassengerHandle& handle : passengers) {
    // The wait comes before the handle is read, because a passenger can vanish during it; such a
    // passenger still costs its 0.5 s. Three passengers get off at 0.5, 1.0 and 1.5 s, and the
    // station is called at 2.0 s.
    co_await engine::WaitSeconds(kSpawnDelay);
    IBusPassenger* passenger = handle.Get();
    if (!passenger) continue;
    const engine::Vector3 at = transform().position();
    passenger->Spawn({at.x, at.y - kGetOffDrop});
    passenger->Enter();
    // Marks the first passenger that really gets off, which need not be the first in the list, so
    // the tutorial check runs at most once per arrival.
    if (first) {
      first = false;
      TutorialCheck(passengers);
    }
  }
  BoardingList.clear();
  co_await engine::WaitSeconds(kSpawnDelay);
  if (BusStation* station = _busStation.Get()) station->ReadyToOutgoing();
  Hide();
}

void IncomingBus::TutorialCheck(const std::vector<BusPassengerHandle>& passengers) {
  TutorialManager& tutorial = Managers::Tutorial();
  const Json_Client_Player* player = Managers::Data().PlayerData();
  if (player && player->Level == 1 && tutorial.IsTutorial)
    if (SDKManager* sdk = Managers::Sdk()) sdk->SendEvent("StartTutorial_06_Step2_GetOffPurchaser", true, true);
  if (!tutorial.ContainsKey(TutorialKey::CameraFollow)) return;
  // The key is used up here, so later arrivals return above until it is set again.
  tutorial.DeleteKey(TutorialKey::CameraFollow);
  CameraController* camera = Managers::Game().Camera.Get();
  if (camera) camera->CameraNotFollow();
  // The camera's default target is the front of the list. With the InviteResident key it becomes
  // the first living passenger whose object name contains "Resident"; if none matches, the front
  // one stays.
  IBusPassenger* target = passengers.empty() ? nullptr : passengers.front().Get();
  if (tutorial.ContainsKey(TutorialKey::InviteResident)) {
    for (const BusPassengerHandle& handle : passengers) {
      engine::Component* component = handle.Component();
      if (component && component->gameObject()->name().find("Resident") != std::string::npos) {
        target = handle.Get();
        break;
      }
    }
  }
  if (camera && target) camera->CameraFollow(&target->ObjectTransform());
  CharacterManager& characters = Managers::Character();
  if (::Player* p = characters.Player.Get()) p->Look(true);
  if (::Partner* p = characters.Partner.Get()) p->Look(true);
}

// Shares no timing with StartMove: there is no horn, animation or 2 s stop, and _busDuration is
// neither read nor reset.
void IncomingBus::TutorialSpawn() {
  Spawn();
  Show();
  KillMove();
  BusStation* station = _busStation.Get();
  const engine::Vector3 arrival = station ? At(station->ArrivalPos(), transform().position().z) : transform().position();
  engine::Handle<IncomingBus> self(this);
  _moveSeq = engine::tween::MakeSequence();
  _moveSeq->Append(
      engine::tween::Move(transform(), arrival, kTutorialDriveSeconds)->SetEase(engine::tween::Ease::OutSine));
  _moveSeq->AppendCallback([self] {
    if (IncomingBus* me = self.Get()) me->GettingOffPlayer();
  });
  _moveSeq->SetTarget(this);
}

void IncomingBus::GettingOffPlayer() {
  StopRoutine(_gettingOff);
  _gettingOff = StartRoutine(GettingOffPlayerRoutine());
}

engine::Routine IncomingBus::GettingOffPlayerRoutine() {
  CharacterManager& characters = Managers::Character();
  // Kept as handles and resolved again after each wait, since either character may disappear while
  // the routine is suspended.
  engine::Handle<::Player> player = characters.Player;
  engine::Handle<::Partner> partner = characters.Partner;
  const engine::Vector3 bus = transform().position();
  // With the bus at (10, 20) spawn is (6, 14): the player lands at (3, 15) and the partner, 0.5 s
  // later, at (6, 14).
  const engine::Vector2 spawn{bus.x + kPlayerSpawnOffset.x, bus.y + kPlayerSpawnOffset.y};
  if (::Player* p = player.Get()) p->Teleport({spawn.x + kPlayerOffset.x, spawn.y + kPlayerOffset.y});
  co_await engine::WaitSeconds(kPlayerSpawnDelay);
  if (::Partner* p = partner.Get()) p->Teleport({spawn.x, spawn.y});
  co_await engine::WaitSeconds(kPlayerSpawnDelay);
  if (CameraController* camera = Managers::Game().Camera.Get()) {
    // Following is switched off before focusing, so the camera is not asked to do both.
    camera->CameraNotFollow();
    if (::Player* p = player.Get()) camera->Focus(p->transform().position(), kPlayerFocusSeconds, kPlayerFocusSize);
  }
  ::Player* p = player.Get();
  ::Partner* q = partner.Get();
  if (p && q) {
    p->LookAtTarget(q->transform());
    q->LookAtTarget(p->transform());
  }
  if (BusStation* station = _busStation.Get()) station->ReadyToOutgoing();
  Hide();
  co_await engine::WaitSeconds(kPlayerSpawnDelay);
  Managers::Dialog().Play();
}

void IncomingBus::StopBusRoutines() {
  StopRoutine(_gettingOff);
  _gettingOff = {};
}
