#pragma once
// The passes: Init lists no pass, so the daily reset of pass missions has none to reset and a
// mission report counts nothing; the badge flags stay false.
#include <cstdint>
#include <string_view>

class PassManager {
 public:
  void ResetMission();
  void Init();
  // A mission report (key, count) for the pass missions.
  void UpdateMissionCount(std::string_view missionName, int32_t count);

  // Pass missions or pass rewards wait; read by the pass button's badge. Nothing sets them.
  bool PassMissionNotice = false;
  bool PassRewardNotice = false;
};
