#pragma once
// Static table "IAPSpecialPack": special packs.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_IAPSpecialPack {
  int32_t Index = 0;
  std::string CodeName;
  std::string Reward;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Reward", Reward);
  }
};
