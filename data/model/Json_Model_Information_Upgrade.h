#pragma once
// Static table "Information_Upgrade": information-desk upgrades.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Information_Upgrade {
  int32_t Index = 0;
  std::string Effect_Kind;
  double Stat = 0;
  int32_t Price = 0;
  int32_t Value = 0;
  int32_t Max_Lv = 0;
  int32_t Remodeling_Count = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Effect_Kind", Effect_Kind);
    v("Stat", Stat);
    v("Price", Price);
    v("Value", Value);
    v("Max_Lv", Max_Lv);
    v("Remodeling_Count", Remodeling_Count);
  }
};
