#pragma once
// Seven-day event quests: its operations do nothing.

class EventDailyMissionManager {
 public:
  void Init();
};
