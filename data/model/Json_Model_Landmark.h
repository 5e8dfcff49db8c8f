#pragma once
// Static table "Landmark": landmark effects.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Landmark {
  int32_t Index = 0;
  std::string CodeName;
  std::string Effect_Kind;
  double Value = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Effect_Kind", Effect_Kind);
    v("Value", Value);
  }
};
