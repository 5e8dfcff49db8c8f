#pragma once
// Seven-day event quests: the events the server's event list names at start-up, each with the
// quests of its seven days read from the static row and the player row (Json_Client_EventDailyMission,
// same Index). The day the player is on counts calendar days of the game clock from the first
// contact (the access date, written "MM/dd/yyyy 12:00:00"). Mission reports raise every quest of
// that key in every listed event, open days or not, up to its target (ten times the count on the
// development server). "Clear_EventDailyMission" counts the claimed quests of its day.
//
// A listed event without a player row gets one; a day whose state text is shorter than its quests
// reads the missing entries as 0 and unclaimed, and every day is written back whole. Questions about
// an event that is not listed answer 0 or false.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct Json_Client_EventDailyMission;

struct EventDailyMission_Quest {
  std::string Quest_Name;
  double Quest_TargetCount = 0;
  double Quest_Count = 0;
  bool Quest_Complete = false;  // claimed
  std::string Reward_Type;
  std::string Reward_Id;
  std::string Reward_Value;

  template <class V>
  void Visit(V& v) {
    v("Quest_Name", Quest_Name);
    v("Quest_TargetCount", Quest_TargetCount);
    v("Quest_Count", Quest_Count);
    v("Quest_Complete", Quest_Complete);
    v("Reward_Type", Reward_Type);
    v("Reward_Id", Reward_Id);
    v("Reward_Value", Reward_Value);
  }
};

struct EventDailyMissionData {
  static constexpr int kDays = 7;

  int32_t Index = 0;
  std::string EventCode;
  int32_t CurToday = 0;  // 1 on the first day; grows past 7
  std::string AccessDate;
  std::string CompleteRewardCode;
  bool CompleteReward = false;
  // Days 1..7 at places 0..6.
  std::vector<EventDailyMission_Quest> DailyList[kDays];

  // The quests of day (1..7); null outside.
  std::vector<EventDailyMission_Quest>* Day(int day);
  const std::vector<EventDailyMission_Quest>* Day(int day) const;
};

class EventDailyMissionManager {
 public:
  static constexpr const char* kClearMission = "Clear_EventDailyMission";

  EventDailyMissionManager();

  void Init();
  // A mission report (key, count or added value) for the event quests.
  void UpdateMissionCount(std::string_view missionName, int32_t count);
  // Writes the day states of event idx into its player row and saves.
  void SaveEventDailyMissionData(int32_t idx);
  // A copy of the player rows as they will be once quest questNum (0-based) of day daily of event
  // idx has its claim set to newComplete; the copy unchanged when any of these is missing.
  std::vector<std::shared_ptr<Json_Client_EventDailyMission>> GetUpdateDumpData(int32_t idx, int daily, int questNum,
                                                                                bool newComplete) const;

  int GetCompleteAllDailyCount(std::string_view eventCode) const;
  bool GetCompleteDaily(std::string_view eventCode, int dailyNum) const;
  bool GetCompleteableAllDaily(std::string_view eventCode) const;
  bool GetCompleteableDaily(std::string_view eventCode, int dailyNum) const;
  double GetQuestProgress(std::string_view eventCode, int dailyNum, const EventDailyMission_Quest& q) const;
  double GetClearMissionProgress(std::string_view eventCode, int dailyNum, const EventDailyMission_Quest& q) const;

  // Quest names whose progress is worked out rather than counted, with the function that does it.
  using ProgressFunction = double (EventDailyMissionManager::*)(std::string_view, int,
                                                                const EventDailyMission_Quest&) const;
  struct ProgressOverride {
    std::string_view questName;
    ProgressFunction progress;
  };
  static const std::array<ProgressOverride, 1> _progressOverrides;

  const EventDailyMissionData* FindEvent(std::string_view eventCode) const;
  const std::vector<EventDailyMissionData>& EventDailyMissionList() const { return _eventDailyMissionList; }
  // The mission report keys that reach event quests (kClearMission counts the day's claims instead).
  const std::set<std::string, std::less<>>& IncludedMissions() const { return _includedMissions; }

  // The state text of one day: count and claim per quest joined by "@".
  static std::string DayStateText(const std::vector<EventDailyMission_Quest>& quests);

 private:
  std::shared_ptr<Json_Client_EventDailyMission> RowOf(int32_t idx, std::string_view code);

  std::vector<EventDailyMissionData> _eventDailyMissionList;
  std::set<std::string, std::less<>> _includedMissions;
};
