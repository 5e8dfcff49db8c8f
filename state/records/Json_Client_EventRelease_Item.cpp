#include "state/records/Json_Client_EventRelease_Item.h"

// Saved rows are paired by Index and supply Buy.
void EventRelease_ItemLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Buy = saved.Buy;
  });
}

EventRelease_ItemLoader::EventRelease_ItemLoader() : ReadWriteJsonData(StorableDataType::EventRelease_Item) {}
