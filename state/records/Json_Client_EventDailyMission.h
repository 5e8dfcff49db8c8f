#pragma once
// Player record kind EventDailyMission (57): one row per seven-day event quest; each day's state is
// entries joined by "@", each progress and a claim flag joined by "/".
#include <cstdint>
#include <optional>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_EventDailyMission {
  int32_t Index = 0;
  std::string EventCode;
  int32_t CurDay = 0;
  std::optional<std::string> AccessDate;
  std::string DailyState_1;
  std::string DailyState_2;
  std::string DailyState_3;
  std::string DailyState_4;
  std::string DailyState_5;
  std::string DailyState_6;
  std::string DailyState_7;
  bool CompleteReward = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("EventCode", EventCode);
    v("CurDay", CurDay);
    v("AccessDate", AccessDate);
    v("DailyState_1", DailyState_1);
    v("DailyState_2", DailyState_2);
    v("DailyState_3", DailyState_3);
    v("DailyState_4", DailyState_4);
    v("DailyState_5", DailyState_5);
    v("DailyState_6", DailyState_6);
    v("DailyState_7", DailyState_7);
    v("CompleteReward", CompleteReward);
  }
};

class EventDailyMissionLoader final : public ReadWriteJsonData<Json_Client_EventDailyMission, int32_t> {
 public:
  EventDailyMissionLoader();
  void Overwrite() override;
};
