#pragma once
// Level-up missions; the missions step fills it in.

class LevelUpMissionManager {
 public:
  void Init();
};
