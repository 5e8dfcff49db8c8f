#pragma once
// Static table "MergeMission": merge missions.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_MergeMission {
  int32_t Lv = 0;
  int32_t BrownLv = 0;
  int32_t GreenLv = 0;
  int32_t RedLv = 0;
  int32_t YellowLv = 0;

  template <class V>
  void Visit(V& v) {
    v("Lv", Lv);
    v("BrownLv", BrownLv);
    v("GreenLv", GreenLv);
    v("RedLv", RedLv);
    v("YellowLv", YellowLv);
  }
};
