#pragma once
// Player record kind DecoPoint_Reward (45): one row per decoration-point reward step: 0 locked, 1
// claimable, 2 claimed.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_DecoPoint_Reward {
  int32_t Index = 0;
  int32_t State = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("State", State);
  }
};

class DecoPoint_RewardLoader final : public ReadWriteJsonData<Json_Client_DecoPoint_Reward, int32_t> {
 public:
  DecoPoint_RewardLoader();
  void Overwrite() override;
};
