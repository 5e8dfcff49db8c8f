#pragma once
// Static table "PassReward": pass reward rows.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_PassReward {
  int32_t Index = 0;
  int32_t FreeReward = 0;
  std::string FreeReward_CodeName;
  int32_t FreeQty = 0;
  int32_t PayReward = 0;
  std::string PayReward_CodeName;
  int32_t PayQty = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("FreeReward", FreeReward);
    v("FreeReward_CodeName", FreeReward_CodeName);
    v("FreeQty", FreeQty);
    v("PayReward", PayReward);
    v("PayReward_CodeName", PayReward_CodeName);
    v("PayQty", PayQty);
  }
};
