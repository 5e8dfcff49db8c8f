/*
 * Plain row whose Visit pairs each column's name with a mutable reference to its field, so one
 * listing can serve a visitor that fills the row or one that reads it.
 */
#pragma once
// Static table "EventDailyMission": event daily missions.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_EventDailyMission {
  int32_t Index = 0;
  std::string EventCode;
  // Separate members, not an array, so code cannot reach them by a computed number.
  std::string Daily_1;
  std::string Daily_2;
  std::string Daily_3;
  std::string Daily_4;
  std::string Daily_5;
  std::string Daily_6;
  std::string Daily_7;
  std::string CompleteReward;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("EventCode", EventCode);
    v("Daily_1", Daily_1);
    v("Daily_2", Daily_2);
    v("Daily_3", Daily_3);
    v("Daily_4", Daily_4);
    v("Daily_5", Daily_5);
    v("Daily_6", Daily_6);
    v("Daily_7", Daily_7);
    v("CompleteReward", CompleteReward);
  }
};
