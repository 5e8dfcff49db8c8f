#include "state/records/Json_Client_Achievement.h"

// Saved rows are paired by Index and supply CurrentCount, State, Complete.
void AchievementLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CurrentCount = saved.CurrentCount;
    row.State = saved.State;
    row.Complete = saved.Complete;
  });
}

AchievementLoader::AchievementLoader() : ReadWriteJsonData(StorableDataType::Achievement) {}
