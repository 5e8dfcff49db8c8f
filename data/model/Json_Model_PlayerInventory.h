#pragma once
// Static table "PlayerInventory": currencies and inventory items.
// Rows are shared: lookups hand out the stored row.
#include <cstdint>
#include <string>

struct Json_Model_PlayerInventory {
  int32_t Index = 0;
  std::string CodeName;
  int32_t type = 0;
  double Price = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("type", type);
    v("Price", Price);
  }
};
