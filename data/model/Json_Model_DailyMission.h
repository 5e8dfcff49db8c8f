#pragma once
// Static table "DailyMission": daily and weekly missions.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_DailyMission {
  int32_t Index = 0;
  std::string Category;
  std::string CodeName;
  int32_t SuccessCount = 0;
  int32_t Level = 0;
  int32_t Currency = 0;
  int32_t Quantity = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Category", Category);
    v("CodeName", CodeName);
    v("SuccessCount", SuccessCount);
    v("Level", Level);
    v("Currency", Currency);
    v("Quantity", Quantity);
  }
};
