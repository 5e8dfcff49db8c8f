#pragma once
// Player record kind ShopSpecialSale (33): one row per special-sale slot; Type always comes from
// the default row.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"
#include "state/records/RecordBounds.h"

struct Json_Client_ShopSpecialSale {
  // The rates a sale draws; a row not drawn yet holds 0.
  static constexpr double kDrawnDiscounts[] = {0.1, 0.3, 0.5, 0.7};
  // What play makes of a saved row: a Discount of 0 or a drawn rate.
  static const RowBounds<Json_Client_ShopSpecialSale>& Bounds();

  int32_t Index = 0;
  std::string CodeName;
  double Discount = 0;
  int32_t Type = 0;
  int32_t BuyLimit = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Discount", Discount);
    v("Type", Type);
    v("BuyLimit", BuyLimit);
  }
};

class ShopSpecialSaleLoader final : public ReadWriteJsonData<Json_Client_ShopSpecialSale, int32_t> {
 public:
  ShopSpecialSaleLoader();
  void Overwrite() override;

 protected:
  List ParseSavedRows(std::string_view text) override;
};
