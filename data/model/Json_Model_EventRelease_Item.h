#pragma once
// Static table "EventRelease_Item": token-event shop items.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_EventRelease_Item {
  int32_t Index = 0;
  std::string Reward;
  int32_t BuyLimit = 0;
  int32_t Price = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Reward", Reward);
    v("BuyLimit", BuyLimit);
    v("Price", Price);
  }
};
