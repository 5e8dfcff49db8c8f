/*
 * Moves an applicant slot between open, empty and cooling down. Each transition finishes changing
 * the row before SlotChanged tells listeners and saves.
 */
#include "state/records/Json_Client_ResidentSlot.h"

#include <cmath>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/BonusStatHandler.h"
#include "engine/math/TruncateInt.h"
#include "housing/ResidentManager.h"

namespace {

void SlotChanged() {
  ResidentManager& residents = Managers::Resident();
  // Listeners run before the save, so a change they make to the slot rows is already in place when
  // Save is called.
  if (residents.eSlotDataStateChanged.HasHandlers()) residents.eSlotDataStateChanged.Invoke();
  Managers::Data().Save(StorableDataType::ResidentSlot, false);
}

}  // namespace

void Json_Client_ResidentSlot::TrySetOpend() {
  State = static_cast<int32_t>(ResidentSlotState::Opend);
  CodeName = Managers::Resident().GetVisitableResidentName();
  SavedTime = 0;
  // Has to follow the name lookup: an empty name turns Opend into NoResident before listeners are
  // told.
  CheckNoResident();
  SlotChanged();
}

void Json_Client_ResidentSlot::CheckNoResident() {
  if (CodeName.empty()) State = static_cast<int32_t>(ResidentSlotState::NoResident);
}

void Json_Client_ResidentSlot::SetCoolTime() {
  State = static_cast<int32_t>(ResidentSlotState::DuringCoolTime);
  CodeName.clear();
  // The reduction loses its fraction before the subtraction: 1800.7 s off gives 10800 - 1800 =
  // 9000, not 8999.
  SavedTime = engine::TruncateToInt32(10800.0 - std::trunc(DataFinder::BonusStat().GetReduceResidentSlotTime()));
  SlotChanged();
}

// Saved rows are paired by Index and supply State, SavedTime and CodeName.
void ResidentSlotLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.State = saved.State;
    row.SavedTime = saved.SavedTime;
    row.CodeName = saved.CodeName;
  });
}

ResidentSlotLoader::ResidentSlotLoader() : ReadWriteJsonData(StorableDataType::ResidentSlot) {}
