#pragma once
// Static table "EventMergeData": merge events.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_EventMergeData {
  int32_t Index = 0;
  std::string EventCode;
  std::string EventMission;
  std::string EventCreateItem;
  std::string EventMergeItem;
  std::string EventMergeShop;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("EventCode", EventCode);
    v("EventMission", EventMission);
    v("EventCreateItem", EventCreateItem);
    v("EventMergeItem", EventMergeItem);
    v("EventMergeShop", EventMergeShop);
  }
};
