#pragma once
// Player record kind EventMergeData (59): one row per merge event, its board, orders, inventory and
// shop packed into texts.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_EventMergeData {
  int32_t Index = 0;
  std::string EventCode;
  int32_t EventLv = 0;
  int32_t EventEXP = 0;
  double EventTokenValue = 0;
  std::string EventBoardState;
  std::string EventMission;
  std::string EventInventory;
  std::string ShopBuyCount;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("EventCode", EventCode);
    v("EventLv", EventLv);
    v("EventEXP", EventEXP);
    v("EventTokenValue", EventTokenValue);
    v("EventBoardState", EventBoardState);
    v("EventMission", EventMission);
    v("EventInventory", EventInventory);
    v("ShopBuyCount", ShopBuyCount);
  }
};

class EventMergeDataLoader final : public ReadWriteJsonData<Json_Client_EventMergeData, int32_t> {
 public:
  EventMergeDataLoader();
  void Overwrite() override;
};
