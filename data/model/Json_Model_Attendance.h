#pragma once
// Static table "Attendance": attendance days.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Attendance {
  int32_t Index = 0;
  std::string Reward;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Reward", Reward);
  }
};
