#pragma once
// The offline reward: the time away measured from the saved timer "OfflineTime", its cap, the
// notification that the cap is reached, and the return to the game.
#include <cstdint>

#include "engine/math/BigNumber.h"
#include "engine/time/DateTime.h"

class OfflineRewardManager {
 public:
  static constexpr const char* kSaveTimeName = "OfflineTime";

  // The return to the town: unless a purchase or a tutorial runs, the offline reward (once until
  // firstOfflineReward is cleared again) and then the chain of return popups.
  void Init();
  // Whether the "OfflineTime" stamp is a minute or more old; sets CompareTime and the minutes
  // counted (at most the cap). An unreadable stamp is logged and audited ("TimeParse Fail").
  bool CheckGetableOffline();
  // The coins of the minutes counted: the open stations' prices a minute times the whole minutes.
  void CalcularateOfflineReward();
  // When "OfflineTime" has a stamp, schedules "PushTitle_Offline" / "Push_Offline" for when the
  // cap is reached (the cap in seconds after the stamp just written) and logs the delay.
  void SendNotification();
  // Resets the manager: reward 0, the first-reward flag cleared, "[OfflineReward] First Init".
  void FirstInit();
  // ReturnApplyTime: the game clock minus the "OfflineTime" stamp (0 without a readable stamp).
  void SetReturnTime();
  // The next popup of the return: the day's game notice, then the attendance from level 2, then an
  // owed remodeling fever (which ends the chain); each popup runs this again when it closes.
  void AfterOfflineCheck();

  // The cap of the time away in whole minutes: 120 plus the offline bonus stats, cut to a whole
  // number.
  static int32_t MaxOfflineMinutes();
  // The coins of one minute away: the serving prices of the open stations whose record is found,
  // times (1 + the offline reward bonus). Mail and reward coin amounts in hours or minutes use it.
  static engine::BigNumber GetOfflineRewardValuePerMin();

  const engine::BigNumber& OfflineReward() const { return _offlineReward; }
  double OfflineTime() const { return _offlineTime; }
  // The game clock minus the stamp at the last check.
  engine::TimeSpan CompareTime;

  // ---- State
  // The time away at the last return; the construction timers subtract it on eUpdateTimer.
  engine::TimeSpan ReturnApplyTime;
  // Whether the first offline reward is still to be given; cleared in a visited town.
  bool firstOfflineReward = false;

 private:
  void ShowStep();

  engine::BigNumber _offlineReward;
  double _offlineTime = 0;
};
