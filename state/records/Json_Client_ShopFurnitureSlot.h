#pragma once
// Player record kind ShopFurnitureSlot (2): one row per furniture-shop slot: badge, free draws,
// advert draws used.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_ShopFurnitureSlot {
  int32_t Index = 0;
  int32_t Notice = 0;
  int32_t Free = 0;
  int32_t AD_Count = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Notice", Notice);
    v("Free", Free);
    v("AD_Count", AD_Count);
  }
};

class ShopFurnitureSlotLoader final : public ReadWriteJsonData<Json_Client_ShopFurnitureSlot, int32_t> {
 public:
  ShopFurnitureSlotLoader();
  void Overwrite() override;
};
