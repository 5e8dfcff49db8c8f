#pragma once
// Static table "Salesman": salesman kinds.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Salesman {
  int32_t Index = 0;
  std::string CodeName;
  double Speed = 0;
  std::string SaleType;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Speed", Speed);
    v("SaleType", SaleType);
  }
};
