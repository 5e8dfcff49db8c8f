/*
 * Runs a small state machine for arriving buses and keeps the line of guests who want to leave. A
 * decision compares the guest count with the cap and then sends a bus, starts or continues a
 * countdown, or rests in Wait. The per-frame update turns a finished countdown back to Ready and
 * decides again, and sending a bus ends in another decision. The leaving line holds handles, so
 * dead guests are dropped before places are given out or a guest is taken.
 */
#include "restaurant/BusStation.h"

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "housing/ResidentManager.h"
#include "core/UpdateManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "missions/TutorialManager.h"
#include "restaurant/PurchaserManager.h"
#include "restaurant/bus/BusPassengerGenerator.h"
#include "restaurant/bus/IncomingBus.h"
#include "restaurant/bus/OutgoingBus.h"
#include "world/characters/CharacterController.h"

namespace {

// A dead or unset target gives a default vector instead of an error, so callers cannot tell a
// missing target from one at that point.
engine::Vector2 PointOf(const engine::Handle<engine::GameObject>& target) {
  const engine::GameObject* go = target.Get();
  return go ? go->transform().position().xy() : engine::Vector2{};
}

}  // namespace

void BusStation::Awake() {
  Managers::Purchaser().BusStation = this;
  _passengerGenerator = gameObject()->GetComponent<BusPassengerGenerator>();
  if (BusPassengerGenerator* generator = _passengerGenerator.Get()) generator->Clear();
}

void BusStation::OnEnable() { Managers::Updater().RegisterCustomUpdate(this); }

void BusStation::Start() {
  _state = BusIncomingState::Ready;
  // The callback runs seconds later, when the station may be gone. The handle then gives null and
  // the decision is skipped, where a captured this would dangle.
  engine::Handle<BusStation> self(this);
  DeferredCallHelper::DelayCallBack(
      kFirstCheckSeconds,
      [self] {
        if (BusStation* me = self.Get()) me->CheckBusIncomingable();
      },
      true);
}

void BusStation::OnDisable() { Managers::Updater().RemoveCustomUpdate(this); }

void BusStation::OnDestroy() {
  // Clears the link only while it still points here, so a station that has registered itself in
  // the meantime keeps its place.
  if (Managers::Purchaser().BusStation.Get() == this) Managers::Purchaser().BusStation = nullptr;
}

bool BusStation::IsBusRunning() const {
  const IncomingBus* incoming = _incomingBus.Get();
  const OutgoingBus* outgoing = _outgoingBus.Get();
  return (incoming && incoming->IsRunning) || (outgoing && outgoing->IsRunning);
}

void BusStation::CheckBusIncomingable() {
  if (Managers::Tutorial().IsTutorial) return;
  PurchaserManager& purchasers = Managers::Purchaser();
  if (purchasers.PresentCount() < purchasers.PurchaserMaxCount()) {
    if (_state == BusIncomingState::Ready) {
      StartIncoming();
    } else {
      // A countdown in progress is not lengthened by further decisions: with 7 s left it stays at
      // 7, and only at 0 or below does it go back to the full time.
      if (_busincomingTime <= 0) _busincomingTime = _busincomingMaxTime;
      _state = BusIncomingState::Cooltime;
    }
  } else {
    // This also replaces Cooltime. The countdown then stands still, but its remaining time is kept
    // and goes on from there once a decision finds room.
    _state = BusIncomingState::Wait;
  }
}

void BusStation::StartIncoming() { StartIncomingFrom(false); }

void BusStation::StartIncomingFrom(bool tutorialRoad) {
  // One bus at a time, arriving or departing. The decision at the end of this method can lead back
  // here while the state is Ready, and a running bus stops that loop.
  if (IsBusRunning()) return;
  IncomingBus* incoming = _incomingBus.Get();
  if (!incoming) return;
  TutorialManager& tutorial = Managers::Tutorial();
  // In a tutorial the generator is asked only when the IncomingBus key is present, and the key is
  // deleted first. Without the key the choice is skipped, and the bus comes only for passengers
  // already aboard or guests waiting to leave.
  if (!tutorial.IsTutorial || tutorial.ContainsKey(TutorialKey::IncomingBus)) {
    tutorial.DeleteKey(TutorialKey::IncomingBus);
    BusPassengerGenerator* generator = _passengerGenerator.Get();
    if (!generator) return;
    const std::vector<BusPassengerHandle>& passengers = generator->FindAllPassengers();
    if (passengers.empty()) {
      // Nothing else would ask again in a town without guests: cool down and try once more.
      if (!tutorialRoad && !tutorial.IsTutorial && Managers::Purchaser().PresentCount() == 0) {
        if (_busincomingTime <= 0) _busincomingTime = _busincomingMaxTime;
        _state = BusIncomingState::Cooltime;
      }
      // Leaves without the closing decision: in state Ready that would ask the generator again at
      // once, and an empty answer would repeat the round without end.
      return;
    }
    for (const BusPassengerHandle& passenger : passengers)
      if (IBusPassenger* p = passenger.Get()) incoming->Boarding(p);
  }
  // Guests waiting to leave are reason enough to send a bus, even when nobody is aboard.
  if (!incoming->BoardingList.empty() || !_waitingQueue.empty()) {
    incoming->Spawn();
    incoming->Show();
    incoming->StartMove();
  }
  CheckBusIncomingable();
}

void BusStation::CustomUpdate() {
  if (Managers::Tutorial().IsTutorial || _state != BusIncomingState::Cooltime) return;
  _busincomingTime -= engine::Time::deltaTime();
  if (_busincomingTime <= 0) {
    // Ready must be set before the decision, which would otherwise see Cooltime with no time left
    // and start a new countdown instead of a bus.
    _state = BusIncomingState::Ready;
    CheckBusIncomingable();
  }
}

void BusStation::SetBusState(BusIncomingState state, bool isForced) {
  if (_state == BusIncomingState::Cooltime && !isForced) return;
  _state = state;
}

void BusStation::DecreaseBusCooltime() {
  // This may take the time below zero, for example from 0.4 to -0.6. Nothing is decided here; the
  // next CustomUpdate outside a tutorial sees it and ends the cool-down.
  if (_state == BusIncomingState::Cooltime) _busincomingTime -= 1;
}

void BusStation::ReadyToOutgoing() {
  if (OutgoingBus* outgoing = _outgoingBus.Get()) {
    outgoing->Show();
    outgoing->Spawn();
  }
  if (_state != BusIncomingState::Cooltime) _state = BusIncomingState::Wait;
}

void BusStation::StartOutgoing() {
  if (OutgoingBus* outgoing = _outgoingBus.Get()) outgoing->StartMoveWithDelay(5);
}

void BusStation::EnqueueOutgoing(IBusPassenger* passenger) {
  if (!passenger) return;
  _waitingQueue.emplace_back(passenger);
  SortWaitingGuest();
}

IBusPassenger* BusStation::GetWaitingPassenger() {
  std::erase_if(_waitingQueue, [](const BusPassengerHandle& p) { return !p.Get(); });
  if (_waitingQueue.empty()) return nullptr;
  IBusPassenger* first = _waitingQueue.front().Get();
  _waitingQueue.pop_front();
  SortWaitingGuest();
  return first;
}

void BusStation::SortWaitingGuest() {
  // Removing dead handles first keeps the places free of gaps and lets the loop below use Get()
  // without a null check.
  std::erase_if(_waitingQueue, [](const BusPassengerHandle& p) { return !p.Get(); });
  const engine::Vector2 origin = WaitingPos();
  for (std::size_t k = 0; k < _waitingQueue.size(); ++k) {
    const int row = static_cast<int>(k) / kQueueRow;
    const int column = static_cast<int>(k) % kQueueRow;
    // Odd rows run backwards, so the line turns instead of jumping. Index 5 is row 0, offset 5, at
    // (+5, +5) from the waiting point; index 6 is row 1, column 0, offset 5, at (+7, +5); index 7
    // has offset 4, at (+6, +4).
    const int offset = row % 2 == 0 ? column : kQueueRow - 1 - column;
    const engine::Vector2 at{origin.x + static_cast<float>(2 * row + offset), origin.y + static_cast<float>(offset)};
    _waitingQueue[k].Get()->WaitingForBus(at);
  }
}

void BusStation::TutorialReady() {
  if (IncomingBus* incoming = _incomingBus.Get()) incoming->Hide();
  if (OutgoingBus* outgoing = _outgoingBus.Get()) outgoing->Hide();
}

void BusStation::TutorialIncoming() {
  if (IncomingBus* incoming = _incomingBus.Get()) incoming->SetSpeed(IncomingBus::kTutorialDriveSeconds);
  StartIncomingFrom(true);
}

void BusStation::ResidentPassengerClear() {
  Managers::Resident().WaitingToEnterResidentQueue.clear();
  IncomingBus* incoming = _incomingBus.Get();
  if (!incoming) return;
  for (const BusPassengerHandle& passenger : incoming->BoardingList) {
    engine::Component* component = passenger.Component();
    // Residents are recognised by the text "Resident" in the object's name, so renaming those
    // objects changes who is retired here.
    if (!component || component->gameObject()->name().find("Resident") == std::string::npos) continue;
    if (auto* character = dynamic_cast<CharacterController*>(component)) {
      character->SetCharacterState(CharacterState::Disabled);
      character->Deregister();
      character->Disable();
    }
  }
}

engine::Vector2 BusStation::StationPos() const { return PointOf(_stationTarget); }
engine::Vector2 BusStation::WaitingPos() const { return PointOf(_waitingTarget); }
engine::Vector2 BusStation::DepartPos() const { return PointOf(_departTarget); }
engine::Vector2 BusStation::ArrivalPos() const { return PointOf(_arrivalTarget); }
