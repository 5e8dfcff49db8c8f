#pragma once
// Player record kind ResidentSlot (20): one row per resident applicant slot: its state, the seconds
// of cool-down left and the applicant's code name (empty when none).
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

// An applicant slot's state, stored as its number.
enum class ResidentSlotState : int32_t { Locked = 0, Opend = 1, NoResident = 2, DuringCoolTime = 3 };

struct Json_Client_ResidentSlot {
  int32_t Index = 0;
  int32_t State = 0;
  int32_t SavedTime = 0;
  std::string CodeName;

  // Opens the slot to the next visitable resident (ResidentManager::GetVisitableResidentName),
  // NoResident when there is none; SavedTime 0; eSlotDataStateChanged; the slots saved locally.
  void TrySetOpend();
  // A slot without an applicant becomes NoResident.
  void CheckNoResident();
  // Starts the cool-down: no applicant, SavedTime 10800 s less the bonus stats' reduction (cut to
  // whole seconds); eSlotDataStateChanged; the slots saved locally.
  void SetCoolTime();

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("State", State);
    v("SavedTime", SavedTime);
    v("CodeName", CodeName);
  }
};

class ResidentSlotLoader final : public ReadWriteJsonData<Json_Client_ResidentSlot, int32_t> {
 public:
  ResidentSlotLoader();
  void Overwrite() override;
};
