#pragma once
// Game time: when the daily reset (every day at 12:00 of the game clock) and the weekly reset
// (Monday 12:00) fall, their countdowns, the resets themselves, saved-timer stamps, and the two
// autosave loops (the one-second tick and the 300-second compare-save).
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"

class TimeManager {
 public:
  // The one-second tick every saved timer of the scene listens to.
  engine::Event<> ePeriodicUpdate;
  double _curDailyTime = 0;
  double _curWeeklyTime = 0;
  bool _isUpdate = false;

  void Init();
  void UpdateDaily();
  void UpdateWeekly();
  void Background_UpdateDailyTime();
  engine::TimeSpan Get_DailyTime() const;
  engine::TimeSpan Get_WeeklyTime() const;
  static std::string ConvertTimeText(engine::TimeSpan time);
  static std::string ConvertTimeText(int64_t seconds);

  void StartAutoSave();
  void StopAutoSave();
  void UpdateNowTime(std::string_view timeName, float savedTime = 0);
  static int32_t LoadUnixTime(std::string_view endTimeText);
  void SaveTime_EventNotice();
  void ChangeFirstAccessDate();
  void Check_UpdateDay();
  // The weekly data reset.
  void Check_UpdateWeekly();
  void Clear() { ePeriodicUpdate.Clear(); }

  engine::DateTime NextDailyDate() const { return _nextDailyDate; }
  engine::DateTime NextWeeklyDate() const { return _nextWeeklyDate; }
  // How many daily resets ran since the manager was created (for the runner's report and tests).
  int DailyResetCount() const { return dailyResets_; }

  static constexpr double kCompareSaveInterval = 300.0;

 private:
  void Init_DailyTime();
  void Init_WeeklyTime();
  void RunDailyReset();
  void RunWeeklyReset();
  void StartAttendanceOffer();
  engine::Routine AutoSaveTime();
  engine::Routine AutoServerSaveTime();
  static engine::Routine AttendanceOffer();

  engine::DateTime _nextDailyDate;
  engine::DateTime _nextWeeklyDate;
  engine::DateTime _connetTime;
  engine::RoutineHandle autoSave_;
  engine::RoutineHandle autoServerSave_;
  int dailyResets_ = 0;
};
