#pragma once
// Static table "PassMission": season-pass missions.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_PassMission {
  int32_t Index = 0;
  std::string Category;
  std::string CodeName;
  int32_t SuccessCount = 0;
  int32_t Exp = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Category", Category);
    v("CodeName", CodeName);
    v("SuccessCount", SuccessCount);
    v("Exp", Exp);
  }
};
