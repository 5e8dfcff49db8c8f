#include "state/records/Json_Client_MergeShop.h"

// Saved rows are paired by Index and supply BuyCount.
void MergeShopLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.BuyCount = saved.BuyCount;
  });
}

MergeShopLoader::MergeShopLoader() : ReadWriteJsonData(StorableDataType::MergeShop) {}
