/*
 * Checks saved special-sale rows for a permitted discount, then merges them into the default
 * slots.
 */
#include "state/records/Json_Client_ShopSpecialSale.h"

#include <algorithm>
#include <iterator>

const RowBounds<Json_Client_ShopSpecialSale>& Json_Client_ShopSpecialSale::Bounds() {
  static const RowBounds<Json_Client_ShopSpecialSale> bounds = {
      {"Discount", [](const Json_Client_ShopSpecialSale& r) {
         // The comparison is exact, which works because 0.3 in the save reads back as the same
         // double as the literal 0.3. A value such as 0.2, or a computed 0.30000000000000004, is
         // out of bounds.
         return r.Discount == 0 || std::find(std::begin(kDrawnDiscounts), std::end(kDrawnDiscounts), r.Discount) !=
                                       std::end(kDrawnDiscounts);
       }}};
  return bounds;
}

// Saved rows are paired by Index and supply CodeName, Discount, BuyLimit.
void ShopSpecialSaleLoader::Overwrite() {
  MergeByKey([](const Row& r) { return r.Index; }, [](Row& row, const Row& saved) {
    row.CodeName = saved.CodeName;
    row.Discount = saved.Discount;
    row.BuyLimit = saved.BuyLimit;
  });
}

ShopSpecialSaleLoader::List ShopSpecialSaleLoader::ParseSavedRows(std::string_view text) {
  return WithinBounds(ParseRecordRows<Row>(text), Row::Bounds(), "ShopSpecialSale");
}

ShopSpecialSaleLoader::ShopSpecialSaleLoader() : ReadWriteJsonData(StorableDataType::ShopSpecialSale) {}
