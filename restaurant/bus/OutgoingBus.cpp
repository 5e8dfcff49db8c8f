/*
 * Drives the departing bus from the stop to the depart point and hides it there. The drive starts
 * at once through Spawn or later through StartMoveWithDelay, while a separate routine can board
 * waiting guests one by one. The two waits are held in _guestWait and _departWait, and StartMove
 * ends both before it builds the sequence.
 */
#include "restaurant/bus/OutgoingBus.h"

#include "engine/tween/Tweens.h"
#include "restaurant/BusStation.h"

void OutgoingBus::Spawn() {
  if (BusStation* station = _busStation.Get()) {
    const engine::Vector2 arrival = station->ArrivalPos();
    transform().SetPosition({arrival.x, arrival.y, transform().position().z});
  }
  StartMove();
}

void OutgoingBus::StartMove() {
  // Ends boarding and any pending delayed start, so nobody boards a moving bus and no second start
  // interrupts the drive.
  StopAllCoroutine();
  KillMove();
  BusStation* station = _busStation.Get();
  // Without a station the bus stays in place but still hides after 0.333 + 5 = 5.333 s.
  const engine::Vector2 depart = station ? station->DepartPos() : transform().position().xy();
  engine::Handle<OutgoingBus> self(this);
  _moveSeq = engine::tween::MakeSequence();
  _moveSeq->AppendCallback([self] {
    if (OutgoingBus* me = self.Get()) me->PlayStartMoveAnimation();
  });
  _moveSeq->AppendInterval(kStartSeconds);
  _moveSeq->AppendCallback([self] {
    if (OutgoingBus* me = self.Get()) me->PlayMoveAnimation();
  });
  _moveSeq->Append(engine::tween::Move(transform(), {depart.x, depart.y, transform().position().z}, kDriveSeconds)
                       ->SetEase(engine::tween::Ease::InQuad));
  _moveSeq->AppendCallback([self] {
    if (OutgoingBus* me = self.Get()) me->Hide();
  });
  _moveSeq->SetTarget(this);
}

void OutgoingBus::StartMoveWithDelay(float delay) {
  StopMoveWithDelay();
  _departWait = StartRoutine(DepartWaitRoutine(delay));
}

void OutgoingBus::StopMoveWithDelay() {
  StopRoutine(_departWait);
  _departWait = {};
}

engine::Routine OutgoingBus::DepartWaitRoutine(float delay) {
  co_await engine::WaitSeconds(delay);
  // The handle is dropped first because StartMove stops whatever _departWait holds, which would be
  // this very routine.
  _departWait = {};
  StartMove();
}

void OutgoingBus::StartWaitingForGuest() {
  StopRoutine(_guestWait);
  _guestWait = StartRoutine(GuestWaitRoutine());
}

engine::Routine OutgoingBus::GuestWaitRoutine() {
  // Has no exit of its own: it polls each second, also while nobody waits or there is no station,
  // until _guestWait is stopped.
  for (;;) {
    co_await engine::WaitSeconds(kBoardingSeconds);
    BusStation* station = _busStation.Get();
    IBusPassenger* passenger = station ? station->GetWaitingPassenger() : nullptr;
    if (!passenger) continue;
    passenger->BoardingBus();
    Boarding(passenger);
    // A boarding cancels the planned departure, so the bus stays until a start is requested again.
    StopMoveWithDelay();
  }
}

void OutgoingBus::StopAllCoroutine() {
  StopRoutine(_guestWait);
  StopRoutine(_departWait);
  _guestWait = {};
  _departWait = {};
}

void OutgoingBus::GettingOff() {
  BoardingList.clear();
  Hide();
}
