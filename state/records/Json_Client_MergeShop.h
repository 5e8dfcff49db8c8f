#pragma once
// Player record kind MergeShop (44): one row per coffee-bean shop entry: buys left today.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_MergeShop {
  int32_t Index = 0;
  int32_t BuyCount = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("BuyCount", BuyCount);
  }
};

class MergeShopLoader final : public ReadWriteJsonData<Json_Client_MergeShop, int32_t> {
 public:
  MergeShopLoader();
  void Overwrite() override;
};
