#include "state/records/Json_Client_MergeInventory.h"

// Saved rows are paired by Index and supply ItemName, Open.
void MergeInventoryLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.ItemName = saved.ItemName;
    row.Open = saved.Open;
  });
}

MergeInventoryLoader::MergeInventoryLoader() : ReadWriteJsonData(StorableDataType::MergeInventory) {}
