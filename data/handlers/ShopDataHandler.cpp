/*
 * Serves the shop's lookups from the lists in the data manager, fetched through Managers on each
 * call, so the handler keeps no state of its own. Searches go through the lookup helpers, by Index
 * or Level, or by CodeName where a caller holds a text code. The special-sale lookup is the one
 * path that also writes: on a miss it can extend the stored list and save it, although the method
 * is const.
 */
#include "data/handlers/ShopDataHandler.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace {

DataManager& Store() { return Managers::Data(); }

}  // namespace

Json_Model_ShopPackage ShopDataHandler::FindModelShopPackageBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_ShopPackageList, &Json_Model_ShopPackage::Index, idx);
}

Json_Model_ShopPackage ShopDataHandler::FindModelShopPackageBy(std::string_view code) const {
  return lookup::FindValue(Store().Model_ShopPackageList, [&](const Json_Model_ShopPackage& r) { return r.CodeName == code; });
}

std::shared_ptr<Json_Client_ShopPackage> ShopDataHandler::FindClientShopPackageBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_ShopPackageList, &Json_Client_ShopPackage::Index, idx);
}

Json_Model_EventPackage ShopDataHandler::FindModelEventPackageBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_EventPackageList, &Json_Model_EventPackage::Index, idx);
}

Json_Model_EventPackage ShopDataHandler::FindModelEventPackageBy(std::string_view code) const {
  return lookup::FindValue(Store().Model_EventPackageList,
                           [&](const Json_Model_EventPackage& r) { return r.CodeName == code; });
}

std::shared_ptr<Json_Client_EventPackage> ShopDataHandler::FindClientEventPackageBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_EventPackageList, &Json_Client_EventPackage::Index, idx);
}

std::shared_ptr<Json_Client_ShopSpecialSale> ShopDataHandler::FindClientShopSpecialSaleBy(int32_t idx) const {
  // Bound by reference so that the append below reaches the stored list and not a local copy.
  auto& list = Store().Client_ShopSpecialSaleList;
  // A slot that exists returns here, so repeated calls with one Index neither append a duplicate
  // nor save again.
  if (auto found = lookup::FindSharedBy(list, &Json_Client_ShopSpecialSale::Index, idx)) return found;
  auto record = std::make_shared<Json_Client_ShopSpecialSale>();
  record->Index = idx;
  record->CodeName = "Slot_0";
  if (idx < 0) return record;  // no slot has a negative number: nothing to store
  // The list and the caller share this one record. It is appended before the save so that the
  // saved list already contains it.
  list.push_back(record);
  Store().Save(StorableDataType::ShopSpecialSale, false);
  engine::Debug::Log("!!! SpecialSale Data Add : " + engine::json::ToJson(*record));
  return record;
}

Json_Model_GachaLevel ShopDataHandler::FindGachaLevelBy(int32_t level) const {
  return lookup::FindValueBy(Store().Model_GachaLevelList, &Json_Model_GachaLevel::Level, level);
}

Json_Model_IAPSpecialPack ShopDataHandler::FindModelIAPSpecialPack(int32_t index) const {
  return lookup::FindValueBy(Store().Model_IAPSpecialPackList, &Json_Model_IAPSpecialPack::Index, index);
}

std::shared_ptr<Json_Client_IAPSpecialPack> ShopDataHandler::FindClientIAPSpecialPack(int32_t index) const {
  return lookup::FindSharedBy(Store().Client_IAPSpecialPackList, &Json_Client_IAPSpecialPack::Index, index);
}
