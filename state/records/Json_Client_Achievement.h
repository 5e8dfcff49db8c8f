#pragma once
// Player record kind Achievement (31): one row per achievement: progress, stamp state and the per-
// step claim flags ("true/" or "false/" per step).
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Achievement {
  int32_t Index = 0;
  int32_t CurrentCount = 0;
  int32_t State = 0;
  std::string Complete;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CurrentCount", CurrentCount);
    v("State", State);
    v("Complete", Complete);
  }
};

class AchievementLoader final : public ReadWriteJsonData<Json_Client_Achievement, int32_t> {
 public:
  AchievementLoader();
  void Overwrite() override;
};
