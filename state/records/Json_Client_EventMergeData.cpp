#include "state/records/Json_Client_EventMergeData.h"

// Saved rows are paired by Index and supply EventLv, EventEXP, EventTokenValue, EventBoardState,
// EventMission, EventInventory, ShopBuyCount.
void EventMergeDataLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.EventLv = saved.EventLv;
    row.EventEXP = saved.EventEXP;
    row.EventTokenValue = saved.EventTokenValue;
    row.EventBoardState = saved.EventBoardState;
    row.EventMission = saved.EventMission;
    row.EventInventory = saved.EventInventory;
    row.ShopBuyCount = saved.ShopBuyCount;
  });
}

EventMergeDataLoader::EventMergeDataLoader() : ReadWriteJsonData(StorableDataType::EventMergeData) {}
