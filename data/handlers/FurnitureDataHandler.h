#pragma once
// Lookups of furniture rows (shared rows: the stored row, null on a miss), the player's furniture,
// placement and furniture-shop slot records, furniture-shop slot rows and landmarks (value rows:
// copies, an empty row on a miss); counts of owned furniture and the new-furniture badges.
//
// Creating lookups: a furniture record missing from the player's list is made with every counter 0
// and Owned false. It is appended (to the store's list with isUpdate, to the passed list for the
// mail lookups) only when the furniture table has a row for it; a record for a code name or index
// the table lacks is handed out on its own, so no junk record is ever stored or saved.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

class FurnitureDataHandler {
 public:
  std::shared_ptr<Json_Client_PlacementFurniture> FindClientPlacementFurnitureBy(std::string_view name) const;
  // The player's record of that code name; a missing one is made (Index of the furniture row, -1
  // when the table lacks it) and appended when isUpdate is set. Never null. Nothing is saved.
  std::shared_ptr<Json_Client_Furniture> FindClientFurnitureBy(std::string_view name, bool isUpdate) const;
  std::shared_ptr<Json_Model_Furniture> FindServerFurnitureBy(std::string_view name) const;
  std::shared_ptr<Json_Model_Furniture> FindServerFurnitureBy(int32_t idx) const;

  // In the list the mail claim passes (never the store's): the record of that Index, or of the
  // furniture row with that code name; a missing one is made and appended to the passed list (by
  // Index with no CodeName when the table lacks the row; a code the table lacks gives a record of
  // Index -1 that is not appended). Never null.
  std::shared_ptr<Json_Client_Furniture> FindClientFurnitureByMail(RecordList<Json_Client_Furniture>& clientList,
                                                                    int32_t idx) const;
  std::shared_ptr<Json_Client_Furniture> FindClientFurnitureByMail(RecordList<Json_Client_Furniture>& clientList,
                                                                    std::string_view code) const;

  // Every furniture row of the set, in table order.
  std::vector<std::shared_ptr<Json_Model_Furniture>> FindFurnitureListSetKindBy(int32_t setKind) const;
  // For each furniture row of the set, in table order, the first owned record with its Index.
  RecordList<Json_Client_Furniture> FindOwnedListSetKindBy(int32_t setKind) const;

  Json_Model_ShopFurnitureSlot FindModelShopFurnitureSlotSetKindBy(int32_t setkind) const;
  Json_Model_ShopFurnitureSlot FindModelShopFurnitureSlotSetEffectBy(std::string_view setEffect) const;
  std::vector<Json_Model_ShopFurnitureSlot> FindModelShopFurnitureSlotListSetEffectBy(std::string_view setEffect) const;
  std::shared_ptr<Json_Client_ShopFurnitureSlot> FindClientShopFurnitureSlotIdxBy(int32_t idx) const;

  Json_Model_Landmark FindFurnitureLandmarkBy(std::string_view name) const;
  Json_Model_Landmark FindFurnitureLandmarkByEffectKind(std::string_view effectKind) const;

  // ---- badges (Notice: 0 none, 1 new, 2 seen)
  // The first new record of that Index becomes seen; the furniture records are saved either way.
  void Check_Notice_Furniture_Object(int32_t id) const;
  // Every new record whose furniture row is of the category becomes seen; the housing button's
  // badge is checked again and the furniture records are saved.
  void Check_Tap_Notice_Furniture_Category(int32_t category) const;
  // Whether the housing button's red dot shows: some new record outside the categories 5 and 6 (a
  // record without a furniture row counts). Returns the answer.
  bool Check_Notice_Btn_MainHousing() const;

  // ---- counts
  int32_t CountOwnedFurniture() const;
  // How many furniture rows of the set the player holds (TotalQty above 0).
  int32_t FurnitureOwnedOfEachQty(int32_t setKind) const;
  // Set for the categories 0, 1, 2, 6 and 7, which the furniture-set shop leaves out.
  bool IsNotPurchasableForShop(const Json_Model_Furniture& furniture) const;
};
