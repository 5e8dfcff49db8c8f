#include "state/records/Json_Client_ShopFurnitureSlot.h"

// Saved rows are paired by Index and supply Notice, Free, AD_Count.
void ShopFurnitureSlotLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.Notice = saved.Notice;
    row.Free = saved.Free;
    row.AD_Count = saved.AD_Count;
  });
}

ShopFurnitureSlotLoader::ShopFurnitureSlotLoader() : ReadWriteJsonData(StorableDataType::ShopFurnitureSlot) {}
