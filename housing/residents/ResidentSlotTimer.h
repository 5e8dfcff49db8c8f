#pragma once
// The applicant slots' cool-down clock of the scene (one at a time, ResidentManager::SlotTimer):
// when started it subtracts the time since its saved moment "ResidentSlotCount" from every slot in
// cool-down, then counts them down once a second (a slot reaching 0 opens to a new applicant) and
// refreshes the saved moment on the one-second tick. Statuses and slots are recomputed 10 frames
// after the catch-up, once the scene's plots and residents have registered.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class ResidentSlotTimer : public engine::Component {
 public:
  static constexpr const char* kResidentSlotCount = "ResidentSlotCount";
  static constexpr int kUpdateResidentFrames = 10;

  template <class V>
  void Visit(V&) {}

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  void ApplyUnixTime();
  void StartCounting();
  void SaveNowTimeData();
  void BindTimeSaveHandler();
  void UnbindTimeSaveHandler();
  bool IsCounting() const { return static_cast<bool>(_countingCoroutine); }

 private:
  engine::Routine Counting();
  engine::RoutineHandle _countingCoroutine;
};
