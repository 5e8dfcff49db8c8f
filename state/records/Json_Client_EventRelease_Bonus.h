#pragma once
// Player record kind EventRelease_Bonus (48): one row per token-event bonus target.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_EventRelease_Bonus {
  int32_t Index = 0;
  int32_t State = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("State", State);
  }
};

class EventRelease_BonusLoader final : public ReadWriteJsonData<Json_Client_EventRelease_Bonus, int32_t> {
 public:
  EventRelease_BonusLoader();
  void Overwrite() override;
};
