#pragma once
// Player record kind Collect_Friend (32): one row per entry of the friend encyclopedia: reward
// taken, times met, badge.
#include <cstdint>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Collect_Friend {
  int32_t Index = 0;
  bool HasReward = false;
  int32_t CurrentCount = 0;
  int32_t Notice = 0;

  // Met at least once.
  bool Owned() const { return CurrentCount > 0; }
  // Met at least as often as the static friend row's SuccessCount.
  bool IsCountComplete() const;

  template <class V>
  void Visit(V& v) {
    if constexpr (kWritesJson<V>) {
      bool owned = Owned();
      bool isCountComplete = IsCountComplete();
      v("Owned", owned);
      v("IsCountComplete", isCountComplete);
    }
    v("Index", Index);
    v("HasReward", HasReward);
    v("CurrentCount", CurrentCount);
    v("Notice", Notice);
  }
};

class Collect_FriendLoader final : public ReadWriteJsonData<Json_Client_Collect_Friend, int32_t> {
 public:
  Collect_FriendLoader();
  void Overwrite() override;
};
