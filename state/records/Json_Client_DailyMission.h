#pragma once
// Player record kind DailyMission (8): one row per daily or weekly mission (Index below 200:
// daily). State: 0 not drawn for the period, 1 active, 2 completable, 3 claimed.
#include <cstdint>

#include "engine/event/Event.h"
#include "state/ReadWriteJsonData.h"

struct Json_Client_DailyMission {
  int32_t Index = 0;
  int32_t CurrentCount = 0;
  int32_t State = 0;
  // Not saved: subscribers receive the row when its count changes.
  engine::Event<Json_Client_DailyMission*> eChanged;

  int32_t CurState() const { return State; }

  // Adds progress while active (completable once the static row's SuccessCount is reached, then
  // eChanged); a completable or claimed mission only has its count set to SuccessCount.
  void ChangeCount(int32_t count);
  // Count at SuccessCount, State 2, MissionManager::eComplatable; a claimed mission is left alone.
  // Nothing is saved.
  void Complatable();
  // Claims the reward (a claimed mission is left alone), then MissionManager::eComplete. Diamonds
  // go through the server for the categories "Main" and "WeeklyMain" (the copy of the list with
  // this mission claimed travels with the call; EarnComplete claims the live row once the server
  // has granted them); a diamond mission of any other category claims nothing. Any other currency
  // is claimed here: State 3 saved, the reward popup, the item gained and the audit line.
  void Complete();
  // A diamond claim of this mission waits for the server's answer.
  bool IsClaimWaiting() const;
  // The end of a diamond claim the server granted: State 3 saved, the audit line,
  // MissionManager::eComplete, and an open daily-mission popup re-sorted.
  void EarnComplete();

  template <class V>
  void Visit(V& v) {
    if constexpr (kWritesJson<V>) {
      int32_t curState = CurState();
      v("CurState", curState);
    }
    v("Index", Index);
    v("CurrentCount", CurrentCount);
    v("State", State);
  }
};

class DailyMissionLoader final : public ReadWriteJsonData<Json_Client_DailyMission, int32_t> {
 public:
  DailyMissionLoader();
  void Overwrite() override;
};
