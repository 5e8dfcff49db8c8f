#pragma once
// Lookups of the shop: normal and event packages, furniture-gacha levels and special packs (value
// rows: copies, an empty row on a miss; records: the stored records, null on a miss) and the
// special-sale slots, which exist only as player records: a missing slot is created, appended and
// saved, so its callers always get one.
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

class ShopDataHandler {
 public:
  Json_Model_ShopPackage FindModelShopPackageBy(int32_t idx) const;
  Json_Model_ShopPackage FindModelShopPackageBy(std::string_view code) const;
  std::shared_ptr<Json_Client_ShopPackage> FindClientShopPackageBy(int32_t idx) const;

  Json_Model_EventPackage FindModelEventPackageBy(int32_t idx) const;
  Json_Model_EventPackage FindModelEventPackageBy(std::string_view code) const;
  std::shared_ptr<Json_Client_EventPackage> FindClientEventPackageBy(int32_t idx) const;

  // The slot of that Index; a missing one is appended as "Slot_0" with everything 0, the special
  // sales are saved and "!!! SpecialSale Data Add : " + the record is logged. A negative Index gets
  // a slot of its own that is neither stored nor saved. Never null.
  std::shared_ptr<Json_Client_ShopSpecialSale> FindClientShopSpecialSaleBy(int32_t idx) const;

  Json_Model_GachaLevel FindGachaLevelBy(int32_t level) const;
  Json_Model_IAPSpecialPack FindModelIAPSpecialPack(int32_t index) const;
  std::shared_ptr<Json_Client_IAPSpecialPack> FindClientIAPSpecialPack(int32_t index) const;
};
