#pragma once
// Seven-day event quests; the events step fills it in.

class EventDailyMissionManager {
 public:
  void Init();
};
