#pragma once
// Static table "GuideMission": guide missions.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_GuideMission {
  int32_t Index = 0;
  std::string CodeName;
  int32_t SuccessCount = 0;
  std::string Reward;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("SuccessCount", SuccessCount);
    v("Reward", Reward);
  }
};
