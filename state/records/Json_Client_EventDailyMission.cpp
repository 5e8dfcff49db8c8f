#include "state/records/Json_Client_EventDailyMission.h"

// Saved rows are paired by Index and supply CurDay, AccessDate, DailyState_1, DailyState_2,
// DailyState_3, DailyState_4, DailyState_5, DailyState_6, DailyState_7, CompleteReward.
void EventDailyMissionLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CurDay = saved.CurDay;
    row.AccessDate = saved.AccessDate;
    row.DailyState_1 = saved.DailyState_1;
    row.DailyState_2 = saved.DailyState_2;
    row.DailyState_3 = saved.DailyState_3;
    row.DailyState_4 = saved.DailyState_4;
    row.DailyState_5 = saved.DailyState_5;
    row.DailyState_6 = saved.DailyState_6;
    row.DailyState_7 = saved.DailyState_7;
    row.CompleteReward = saved.CompleteReward;
  });
}

EventDailyMissionLoader::EventDailyMissionLoader() : ReadWriteJsonData(StorableDataType::EventDailyMission) {}
