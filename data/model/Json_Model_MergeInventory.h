#pragma once
// Static table "MergeInventory": merge inventory slots.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_MergeInventory {
  int32_t Index = 0;
  int32_t Price = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Price", Price);
  }
};
