#pragma once
// Static table "Guest_Gift": guest gifts.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Guest_Gift {
  int32_t Index = 0;
  std::string CodeName;
  std::string Gift_Guest;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Gift_Guest", Gift_Guest);
  }
};
