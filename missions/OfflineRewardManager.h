#pragma once
// The offline reward: the time away measured from the saved timer "OfflineTime", its cap, the
// notification that the cap is reached, and the return to the game.
#include <cstdint>

#include "engine/math/BigNumber.h"
#include "engine/time/DateTime.h"

class OfflineRewardManager {
 public:
  static constexpr const char* kSaveTimeName = "OfflineTime";

  // The offline check and the chain of return popups: nothing is computed or opened.
  void Init();
  // When "OfflineTime" has a stamp, schedules "PushTitle_Offline" / "Push_Offline" for when the
  // cap is reached (the cap in seconds after the stamp just written) and logs the delay.
  void SendNotification();
  // Resets the manager: reward 0, the first-reward flag cleared, "[OfflineReward] First Init".
  void FirstInit();
  // ReturnApplyTime: the game clock minus the "OfflineTime" stamp (0 without a readable stamp).
  void SetReturnTime();
  // Goes on with the popups of the return to the game (notice, attendance, remodeling fever,
  // full-moon attendance event): nothing is opened.
  void AfterOfflineCheck();

  // The cap of the time away in whole minutes: 120 plus the offline bonus stats, cut to a whole
  // number.
  static int32_t MaxOfflineMinutes();
  // The coins of one minute away: the serving prices of the open stations whose record is found,
  // times (1 + the offline reward bonus). Mail and reward coin amounts in hours or minutes use it.
  static engine::BigNumber GetOfflineRewardValuePerMin();

  const engine::BigNumber& OfflineReward() const { return _offlineReward; }

  // ---- State
  // The time away at the last return; the construction timers subtract it on eUpdateTimer.
  engine::TimeSpan ReturnApplyTime;
  // Whether the first offline reward is still to be given; cleared in a visited town.
  bool firstOfflineReward = false;

 private:
  engine::BigNumber _offlineReward;
};
