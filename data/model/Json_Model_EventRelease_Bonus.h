#pragma once
// Static table "EventRelease_Bonus": token-event bonus targets.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_EventRelease_Bonus {
  int32_t Index = 0;
  std::string Reward;
  int32_t NeedCurrency = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Reward", Reward);
    v("NeedCurrency", NeedCurrency);
  }
};
