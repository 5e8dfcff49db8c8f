#pragma once
// The passes; the events step fills it in.

class PassManager {
 public:
  void ResetMission();
  void Init();
};
