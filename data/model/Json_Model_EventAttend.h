#pragma once
// Static table "EventAttend": attendance events.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_EventAttend {
  int32_t Index = 0;
  std::string EventCode;
  std::string Reward;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("EventCode", EventCode);
    v("Reward", Reward);
  }
};
