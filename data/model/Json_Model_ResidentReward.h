#pragma once
// Static table "ResidentReward": resident level rewards.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_ResidentReward {
  int32_t Index = 0;
  std::string CodeName;
  std::string Type;
  std::string Reward;
  std::string Value;
  std::string HouseReward;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Type", Type);
    v("Reward", Reward);
    v("Value", Value);
    v("HouseReward", HouseReward);
  }
};
