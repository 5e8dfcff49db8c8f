#pragma once
// The passes: Init lists no pass, so the daily reset of pass missions has none to reset; the
// badge flags stay false.

class PassManager {
 public:
  void ResetMission();
  void Init();

  // Pass missions or pass rewards wait; read by the pass button's badge. Nothing sets them.
  bool PassMissionNotice = false;
  bool PassRewardNotice = false;
};
