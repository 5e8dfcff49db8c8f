#pragma once
// Player record kind ShopCustomizeSlot (10): one row per costume shop slot: the part offered and
// whether its advert can be watched.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_ShopCustomizeSlot {
  int32_t Index = 0;
  std::string CodeName;
  bool SlotAD = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("SlotAD", SlotAD);
  }
};

class ShopCustomizeSlotLoader final : public ReadWriteJsonData<Json_Client_ShopCustomizeSlot, int32_t> {
 public:
  ShopCustomizeSlotLoader();
  void Overwrite() override;
};
