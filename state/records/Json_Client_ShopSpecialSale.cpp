#include "state/records/Json_Client_ShopSpecialSale.h"

// Saved rows are paired by Index and supply CodeName, Discount, BuyLimit.
void ShopSpecialSaleLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CodeName = saved.CodeName;
    row.Discount = saved.Discount;
    row.BuyLimit = saved.BuyLimit;
  });
}

ShopSpecialSaleLoader::ShopSpecialSaleLoader() : ReadWriteJsonData(StorableDataType::ShopSpecialSale) {}
