/*
 * Merges saved collection progress onto the default rows and tests that progress against the
 * target in the model list.
 */
#include "state/records/Json_Client_Collect_Friend.h"

#include "core/Managers.h"
#include "data/DataManager.h"

bool Json_Client_Collect_Friend::IsCountComplete() const {
  // Stays 0 without the registry or a model row of this Index, and then a CurrentCount of 0
  // already counts as complete.
  int32_t successCount = 0;
  if (Managers::Instance()) {
    for (const auto& row : Managers::Data().Model_CollectFriendList) {
      if (row.Index == Index) {
        successCount = row.SuccessCount;
        break;
      }
    }
  }
  return CurrentCount >= successCount;
}

// Saved rows are paired by Index and supply HasReward, Notice and CurrentCount.
void Collect_FriendLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.HasReward = saved.HasReward;
    row.Notice = saved.Notice;
    row.CurrentCount = saved.CurrentCount;
  });
}

Collect_FriendLoader::Collect_FriendLoader() : ReadWriteJsonData(StorableDataType::Collect_Friend) {}
