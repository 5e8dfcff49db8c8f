#pragma once
// Static table "TokenEvent": token events.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_TokenEvent {
  int32_t Index = 0;
  std::string EventCode;
  double MaxToken = 0;
  std::string EventProducts;
  std::string EventBonusList;
  std::string EventTokenAcquisition;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("EventCode", EventCode);
    v("MaxToken", MaxToken);
    v("EventProducts", EventProducts);
    v("EventBonusList", EventBonusList);
    v("EventTokenAcquisition", EventTokenAcquisition);
  }
};
