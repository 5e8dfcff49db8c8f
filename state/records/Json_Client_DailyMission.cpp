#include "state/records/Json_Client_DailyMission.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "missions/MissionManager.h"

namespace {

// The static daily-mission row of an Index (an empty row when none has it).
Json_Model_DailyMission StaticRow(int32_t index) {
  for (const auto& row : Managers::Data().Model_DailyMissionList)
    if (row.Index == index) return row;
  return {};
}

}  // namespace

void Json_Client_DailyMission::ChangeCount(int32_t count) {
  const Json_Model_DailyMission model = StaticRow(Index);
  if (State == 2 || State == 3) {
    CurrentCount = model.SuccessCount;
    return;
  }
  if (State != 1) return;
  CurrentCount += count;
  if (CurrentCount >= model.SuccessCount) Complatable();
  eChanged.Invoke(this);
}

void Json_Client_DailyMission::Complatable() {
  if (State == 3) return;
  CurrentCount = StaticRow(Index).SuccessCount;
  State = 2;
  Managers::Mission().eComplatable.Invoke();
}

// Saved rows are paired by Index and supply CurrentCount and State.
void DailyMissionLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CurrentCount = saved.CurrentCount;
    row.State = saved.State;
  });
}
