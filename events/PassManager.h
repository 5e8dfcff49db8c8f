#pragma once
// The passes; the events step fills it in.

class PassManager {
 public:
  void ResetMission();
  void Init();

  // Pass missions or pass rewards wait; read by the pass button's badge, false until the passes
  // step sets them.
  bool PassMissionNotice = false;
  bool PassRewardNotice = false;
};
