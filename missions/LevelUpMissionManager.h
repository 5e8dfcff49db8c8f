#pragma once
// Level-up missions: the missions of the next player level (CurrentMissionList) and of every level
// (TotalMissionList), built by Init from the static rows and the player's record. Plain reports
// count the next level's missions only; accumulation reports count every level's. Counts and
// claimed flags live in the record as texts of entries each followed by "/" ("3/10/0/",
// "True/False/False/"); reading splits at "/", takes entries by position and reads flags in any
// case. A record row with fewer entries than the static row has names reads the missing counts as
// 0 and flags as false and is written back whole; a missing record row is created when written.
//
// A rise of a next-level mission feeds the toast queue at 50, 70 and 90 % (MessageStep 1, 2, 3)
// for the registered toast widget (UI_LevelUpMissionMessage), which shows one mission at a time
// and merges rises of the mission on screen.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/widgets/WidgetRef.h"

class UI_LevelUpMissionMessage;
class Profile_Main;

// How a mission counts: plain reports of the next level, or running totals of every level.
enum class LevelUpMissionType : int32_t { Instant = 0, Accumulation = 1 };

// One level-up mission in memory.
struct LevelUpMissionData {
  int32_t TargetLv = 0;
  std::string MissionName;
  int32_t PrevCount = 0;
  int32_t CurrentCount = 0;
  int32_t SuccessCount = 0;
  bool Complete = false;  // claimed on the profile page
  // Toast step: 1 waits for 50 %, 2 for 70 %, 3 toasts every rise from 90 %.
  int32_t MessageStep = 0;
  // The mission's position in its row's "/" lists.
  int32_t Slot = 0;
};

// One progress toast: the mission's name, the count before and after, and the target.
struct LevelUpMissionMessage {
  std::string content;
  int32_t prevValue = 0;
  int32_t targetValue = 0;
  int32_t successValue = 0;
};

class LevelUpMissionManager {
 public:
  std::vector<LevelUpMissionData> CurrentMissionList;
  std::vector<LevelUpMissionData> TotalMissionList;
  std::deque<::LevelUpMissionMessage> LevelUpMissionMessageQueue;
  // The toast widget; it registers itself when created.
  WidgetRef<UI_LevelUpMissionMessage> LevelUpMissionMessage;
  // The profile page while it is shown; UpdateGUI refreshes its missions too.
  WidgetRef<Profile_Main> Profile_LevelUp;
  // No table row exists for the next level.
  bool IsMaxLevel = false;

  // Rebuilds both lists; the toast steps carry over by position.
  void Init();
  void UpdateMissionCount(std::string_view missionName, int32_t value);
  void UpdateAccumulationMissionCount(std::string_view missionName, int32_t value, bool isDirectAssignment);
  // Marks the first next-level mission of that name claimed and saves the flags.
  void CompleteMission(std::string_view missionName);

  // The next-level list is not empty and every mission in it is claimed.
  bool CheckLevelUpable() const;
  // Some next-level mission has reached its target and is not claimed.
  bool CheckMissionCompletable() const;
  // The share of next-level missions whose measure (the count, or the decoration points for
  // "Deploy_Furniture") has reached the target; 0 when there are none.
  float GetCompleteableFill() const;
  std::vector<int32_t> GetMissionMessageStep() const;
  // Refreshes the level display's ready effect, the profile card and the profile page, in the
  // scenes that show level-up progress.
  void UpdateGUI();

  void AddLevelUpMissionMessage(const LevelUpMissionData& data);
  void CheckQueue();

 private:
  void InitTotalMission();
  void UpdateExpansionMissionCount();
  // Writes the counts (or claimed flags) of the level's missions in list into its record row.
  void WriteCounts(int32_t targetLv, const std::vector<LevelUpMissionData>& list);
  void WriteFlags(int32_t targetLv, const std::vector<LevelUpMissionData>& list);
};
