#pragma once
// Static table "MergeShop": merge shop.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_MergeShop {
  int32_t Index = 0;
  std::string Reward;
  int32_t LvLimit = 0;
  int32_t Price = 0;
  int32_t BuyLimit = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Reward", Reward);
    v("LvLimit", LvLimit);
    v("Price", Price);
    v("BuyLimit", BuyLimit);
  }
};
