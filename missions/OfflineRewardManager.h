#pragma once
// The offline reward; the missions step fills it in.

class OfflineRewardManager {
 public:
  void Init();
  void SendNotification();
  void FirstInit();
  void SetReturnTime();
};
