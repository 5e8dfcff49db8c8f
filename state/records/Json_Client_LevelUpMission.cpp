#include "state/records/Json_Client_LevelUpMission.h"

// Saved rows are paired by Index and supply CurrentCount, Complete.
void LevelUpMissionLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CurrentCount = saved.CurrentCount;
    row.Complete = saved.Complete;
  });
}

LevelUpMissionLoader::LevelUpMissionLoader() : ReadWriteJsonData(StorableDataType::LevelUpMission) {}
