#pragma once
// Player record kind EventRelease_Item (47): one row per token-event shop item: buys.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_EventRelease_Item {
  int32_t Index = 0;
  int32_t Buy = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Buy", Buy);
  }
};

class EventRelease_ItemLoader final : public ReadWriteJsonData<Json_Client_EventRelease_Item, int32_t> {
 public:
  EventRelease_ItemLoader();
  void Overwrite() override;
};
