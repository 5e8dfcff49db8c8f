#pragma once
// Seven-day event quests: its operations do nothing.
#include <cstdint>
#include <string_view>

class EventDailyMissionManager {
 public:
  void Init();
  // A mission report (key, count or added value) for the event quests.
  void UpdateMissionCount(std::string_view missionName, int32_t count);
};
