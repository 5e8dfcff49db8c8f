#pragma once
// Game time: the daily and weekly resets, saved timers and the autosave loops. This first form
// holds the countdown state the registry reads; the resets come with the time step.
#include <string>

#include "engine/event/Event.h"

class TimeManager {
 public:
  engine::Event<> ePeriodicUpdate;
  double _curDailyTime = 0;
  double _curWeeklyTime = 0;
  bool _isUpdate = false;

  void Init();
  void UpdateDaily();
  void UpdateWeekly();
  void Background_UpdateDailyTime();
  void UpdateNowTime(const std::string& timeName, float savedTime = 0);
  void SaveTime_EventNotice();
  void Clear() { ePeriodicUpdate.Clear(); }
};
