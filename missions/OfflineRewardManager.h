#pragma once
// The offline reward; the missions step fills it in.

class OfflineRewardManager {
 public:
  void FirstInit();
  void SetReturnTime();
};
