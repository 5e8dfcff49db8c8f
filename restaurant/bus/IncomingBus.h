#pragma once
// The bus that drives in from the edge of the map to the stop and lets its passengers off there,
// 0.5 s apart, 3 units below it; 0.5 s after the last one it makes way for the departing bus and
// hides. The horn sounds only while the main screen shows and the bus is near the camera.
#include "restaurant/bus/Bus.h"

class IncomingBus : public Bus {
 public:
  static constexpr float kDriveSeconds = 5;
  static constexpr float kTutorialDriveSeconds = 2;
  static constexpr float kStopSeconds = 2;
  static constexpr float kSpawnDelay = 0.5f;
  static constexpr float kGetOffDrop = 3;
  static constexpr float kKlaxonDistance = 30;

  template <class V>
  void Visit(V& v) {
    v("_smokeEffect", _smokeEffect);
  }

  // Placed at the stop's depart point.
  void Spawn() override;
  // Horn and "Front_Move", the drive to the arrival point (out-sine), "Front_Stop_Start", 2 s,
  // then "Front_Stop_Idle" and the getting off; the next drive takes 5 s again.
  void StartMove() override;
  void GettingOff() override;
  // The drive time of the next drive.
  void SetSpeed(float seconds) { _busDuration = seconds; }
  float DriveSeconds() const { return _busDuration; }
  // The player's own arrival: a 2 s drive, then the player and the partner get off, the camera
  // focuses on the player, the bus makes way for the departing bus, and 0.5 s later the queued
  // dialogue plays.
  void TutorialSpawn();
  void GettingOffPlayer();

  void PlayKlaxon();
  void PlayMoveAnimation() { PlayAnimation("Front_Move", true); }
  void PlayIdleAnimation() { PlayAnimation("Front_Stop_Idle", true); }
  void PlayStopStartAnimation() { PlayAnimation("Front_Stop_Start", true); }

 protected:
  void StopBusRoutines() override;

 private:
  engine::Routine GettingOffRoutine(std::vector<BusPassengerHandle> passengers);
  engine::Routine GettingOffPlayerRoutine();
  void TutorialCheck(const std::vector<BusPassengerHandle>& passengers);

  float _busDuration = kDriveSeconds;
  engine::RoutineHandle _gettingOff;
};
