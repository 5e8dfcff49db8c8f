#include "state/records/Json_Client_ResidentSlot.h"

void Json_Client_ResidentSlot::CheckNoResident() {
  if (CodeName.empty()) State = static_cast<int32_t>(ResidentSlotState::NoResident);
}

// Saved rows are paired by Index and supply State, SavedTime and CodeName.
void ResidentSlotLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.State = saved.State;
    row.SavedTime = saved.SavedTime;
    row.CodeName = saved.CodeName;
  });
}
