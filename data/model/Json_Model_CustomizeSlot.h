#pragma once
// Static table "CustomizeSlot": costume slots.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_CustomizeSlot {
  int32_t Index = 0;
  std::string Name;
  std::string ShopCode;
  int32_t Type = 0;
  int32_t Price = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Name", Name);
    v("ShopCode", ShopCode);
    v("Type", Type);
    v("Price", Price);
  }
};
