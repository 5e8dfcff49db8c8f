#include "state/records/Json_Client_Delivery.h"

// Saved rows are paired by Index and supply Furniture, Qty, IsReroll, IsDelivering, Lock.
void DeliveryLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Furniture = saved.Furniture;
    row.Qty = saved.Qty;
    row.IsReroll = saved.IsReroll;
    row.IsDelivering = saved.IsDelivering;
    row.Lock = saved.Lock;
  });
}

DeliveryLoader::DeliveryLoader() : ReadWriteJsonData(StorableDataType::Delivery) {}
