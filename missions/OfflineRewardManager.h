#pragma once
// The offline reward; the missions step fills it in.

class OfflineRewardManager {
 public:
  void Init();
  void SendNotification();
  void FirstInit();
  void SetReturnTime();
  // Goes on with the popups of the return to the game (notice, attendance, remodeling fever,
  // full-moon attendance event).
  void AfterOfflineCheck();

  // ---- State
  // Whether the first offline reward is still to be given; cleared in a visited town.
  bool firstOfflineReward = false;
};
