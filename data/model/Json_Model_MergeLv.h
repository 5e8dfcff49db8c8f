#pragma once
// Static table "MergeLv": merge levels.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_MergeLv {
  int32_t Index = 0;
  int32_t Lv = 0;
  int32_t Exp = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Lv", Lv);
    v("Exp", Exp);
  }
};
