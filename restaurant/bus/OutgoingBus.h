#pragma once
// The bus that leaves the stop after every arrival: "Back_Start", 0.333 s, "Back_Move" and the
// 5 s drive (in-quad) to the depart point, then it hides. It can also wait for passengers of the
// leaving-guest queue (one a second) and leave after a delay.
#include "restaurant/bus/Bus.h"

class OutgoingBus : public Bus {
 public:
  static constexpr float kStartSeconds = 0.333f;
  static constexpr float kDriveSeconds = 5;
  static constexpr float kBoardingSeconds = 1;

  template <class V>
  void Visit(V& v) {
    v("_smokeEffect", _smokeEffect);
  }

  // Placed at the stop's arrival point and started at once.
  void Spawn() override;
  void StartMove() override;
  // Stops a pending delayed start and starts the drive delay seconds from now.
  void StartMoveWithDelay(float delay);
  void StopMoveWithDelay();
  // Every second: the next passenger of the stop's leaving queue boards; a pending delayed
  // start is stopped.
  void StartWaitingForGuest();
  void StopAllCoroutine();
  // Empties the boarding list and hides.
  void GettingOff() override;

  void PlayStartMoveAnimation() { PlayAnimation("Back_Start", true); }
  void PlayMoveAnimation() { PlayAnimation("Back_Move", true); }

  bool IsWaitingToDepart() const { return static_cast<bool>(_departWait); }

 protected:
  void StopBusRoutines() override { StopAllCoroutine(); }

 private:
  engine::Routine DepartWaitRoutine(float delay);
  engine::Routine GuestWaitRoutine();

  engine::RoutineHandle _guestWait;
  engine::RoutineHandle _departWait;
};
