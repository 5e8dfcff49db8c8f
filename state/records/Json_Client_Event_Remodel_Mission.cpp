#include "state/records/Json_Client_Event_Remodel_Mission.h"

// Saved rows are paired by Index and supply CurrentCount, RewardClaimStatus and NoticeStates.
void Event_Remodel_MissionLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CurrentCount = saved.CurrentCount;
    row.RewardClaimStatus = saved.RewardClaimStatus;
    row.NoticeStates = saved.NoticeStates;
  });
}

Event_Remodel_MissionLoader::Event_Remodel_MissionLoader() : ReadWriteJsonData(StorableDataType::Event_Remodel_Mission) {}
