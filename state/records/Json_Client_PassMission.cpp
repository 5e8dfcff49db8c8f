/*
 * Adds progress to a pass mission, raising its badge at the target, and restores saved progress by
 * Index.
 */
#include "state/records/Json_Client_PassMission.h"

#include "core/Managers.h"
#include "data/DataManager.h"

void Json_Client_PassMission::ChangeCount(int32_t count) {
  int32_t successCount = 0;
  for (const auto& row : Managers::Data().Model_PassMissionList) {
    if (row.Index == Index) {
      successCount = row.SuccessCount;
      break;
    }
  }
  CurrentCount += count;
  // With a SuccessCount of 10, 8 plus 5 is stored as 10 and sets Notice. Once Complete is set, the
  // count stays 13 and Notice is untouched.
  if (CurrentCount >= successCount && !Complete) {
    CurrentCount = successCount;
    Notice = true;
  }
}

// Saved rows are paired by Index and supply CurrentCount, Complete and Notice.
void PassMissionLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CurrentCount = saved.CurrentCount;
    row.Complete = saved.Complete;
    row.Notice = saved.Notice;
  });
}

PassMissionLoader::PassMissionLoader() : ReadWriteJsonData(StorableDataType::PassMission) {}
