#pragma once
// Static table "Achievement": achievements.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Achievement {
  int32_t Index = 0;
  std::string AchieveName;
  std::string SuccessCount;
  int32_t Currency = 0;
  int32_t Quantity = 0;
  std::string Reward;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("AchieveName", AchieveName);
    v("SuccessCount", SuccessCount);
    v("Currency", Currency);
    v("Quantity", Quantity);
    v("Reward", Reward);
  }
};
