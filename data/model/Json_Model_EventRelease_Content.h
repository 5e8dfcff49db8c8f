#pragma once
// Static table "EventRelease_Content": token-event earning ways.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_EventRelease_Content {
  int32_t Index = 0;
  std::string Reward;
  int32_t Currency = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Reward", Reward);
    v("Currency", Currency);
  }
};
