#include "state/records/Json_Client_ShopCustomizeSlot.h"

// Saved rows are paired by Index and supply CodeName, SlotAD.
void ShopCustomizeSlotLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CodeName = saved.CodeName;
    row.SlotAD = saved.SlotAD;
  });
}

ShopCustomizeSlotLoader::ShopCustomizeSlotLoader() : ReadWriteJsonData(StorableDataType::ShopCustomizeSlot) {}
