#pragma once
// Level-up missions: the current list (Init builds none) and the checks over it.
#include <cstdint>
#include <string>
#include <vector>

// One level-up mission in memory.
struct LevelUpMissionData {
  int32_t TargetLv = 0;
  std::string MissionName;
  int32_t PrevCount = 0;
  int32_t CurrentCount = 0;
  int32_t SuccessCount = 0;
  bool Complete = false;  // claimed on the profile page
  int32_t MessageStep = 0;
};

class LevelUpMissionManager {
 public:
  void Init();

  // The missions of the next level (player level + 1), in table order.
  std::vector<LevelUpMissionData> CurrentMissionList;
  // No table row exists for the next level.
  bool IsMaxLevel = false;

  // The share of next-level missions whose measure (the count, or the decoration points for
  // "Deploy_Furniture") has reached the target; 0 when there are none.
  float GetCompleteableFill() const;
  // Some next-level mission has reached its target and is not claimed.
  bool CheckMissionCompletable() const;
  // The next-level list is not empty and every mission in it is claimed.
  bool CheckLevelUpable() const;
};
