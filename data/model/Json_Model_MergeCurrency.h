#pragma once
// Static table "MergeCurrency": merge currencies.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_MergeCurrency {
  int32_t Index = 0;
  std::string CodeName;
  int32_t Reward = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Reward", Reward);
  }
};
