#pragma once
// Static table "Purchaser": guest kinds.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Purchaser {
  int32_t Index = 0;
  std::string CodeName;
  double Speed = 0;
  int32_t ReqLevel = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Speed", Speed);
    v("ReqLevel", ReqLevel);
  }
};
