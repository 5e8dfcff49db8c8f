/*
 * Adds progress to a guide mission up to its static target and restores saved progress by Index.
 */
#include "state/records/Json_Client_GuideMission.h"

#include "core/Managers.h"
#include "data/DataManager.h"

void Json_Client_GuideMission::ChangeCount(int32_t count) {
  int32_t successCount = 0;
  for (const auto& row : Managers::Data().Model_GuideMissionList) {
    if (row.Index == Index) {
      successCount = row.SuccessCount;
      break;
    }
  }
  CurrentCount += count;
  // With a SuccessCount of 10, 8 plus 5 gives 13 and is stored as 10. The save below runs on every
  // call, even when the count stays the same.
  if (CurrentCount >= successCount) CurrentCount = successCount;
  Managers::Data().Save(StorableDataType::GuideMission, false);
}

// Saved rows are paired by Index and supply CurrentCount and State.
void GuideMissionLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CurrentCount = saved.CurrentCount;
    row.State = saved.State;
  });
}

GuideMissionLoader::GuideMissionLoader() : ReadWriteJsonData(StorableDataType::GuideMission) {}
