#pragma once
// Static table "ShopMoneySlot": currency-shop slots.
// Rows are shared: lookups hand out the stored row.
#include <cstdint>
#include <string>

struct Json_Model_ShopMoneySlot {
  int32_t Index = 0;
  bool SlotAD = false;
  int32_t AD_Max = 0;
  int32_t Money = 0;
  int32_t Price = 0;
  int32_t Reward_Kind = 0;
  int32_t Reward_Num = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("SlotAD", SlotAD);
    v("AD_Max", AD_Max);
    v("Money", Money);
    v("Price", Price);
    v("Reward_Kind", Reward_Kind);
    v("Reward_Num", Reward_Num);
  }
};
