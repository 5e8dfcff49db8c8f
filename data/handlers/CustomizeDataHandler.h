#pragma once
// Lookups of costume rows (shared rows: the stored row, null and a warning on a miss), skin colours
// and costume slots (value rows: copies, an empty row on a miss), the player's costume, worn-costume
// and slot records; the count of owned costumes beyond the basic ones and the costumes a draw may
// still give.
//
// Creating lookups: a costume record missing from the player's list is made with Owned false and
// both badges 0. It is appended (to the store's list with isUpdate, to the passed list for the mail
// lookups) only when the costume table has a row for it; a record for a code name or index the
// table lacks is handed out on its own, so no junk record is ever stored or saved.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

class CustomizeDataHandler {
 public:
  // The basic costumes that CountOwnedCostume leaves out.
  static constexpr int32_t kBasicPaidCosumeQty = 31;

  // Owned records minus kBasicPaidCosumeQty (negative below 31).
  int32_t CountOwnedCostume() const;
  // The worn-costume record of a character; null with the warning "Not Found " + name + ".".
  std::shared_ptr<Json_Client_WearingCostume> FindCustomizeDataBy(std::string_view name) const;
  // The player's record of that code name; a missing one is made (Index of the costume row) and
  // appended when isUpdate is set and the row exists. Never null. Nothing is saved.
  std::shared_ptr<Json_Client_Customize> FindClientCustomizeBy(std::string_view name, bool isUpdate) const;
  // Null on a miss, with the warning "Not Found " + name + "." or "Not Found " + idx + ".".
  std::shared_ptr<Json_Model_Customize> FindServerCustomizeBy(std::string_view name) const;
  std::shared_ptr<Json_Model_Customize> FindServerCustomizeBy(int32_t idx) const;

  // In the list the mail claim passes (never the store's): the record of that Index, or of the
  // costume row with that code name; a missing one is made and appended to the passed list when the
  // costume table has the row. Never null.
  std::shared_ptr<Json_Client_Customize> FindClientCustomizeByMail(RecordList<Json_Client_Customize>& clientList,
                                                                    int32_t idx) const;
  std::shared_ptr<Json_Client_Customize> FindClientCustomizeByMail(RecordList<Json_Client_Customize>& clientList,
                                                                    std::string_view name) const;

  Json_Model_SkinColor FindSkinColorBy(std::string_view name) const;
  // Costume rows, in table order, that a draw may give: Level at most the player's level, not
  // owned, priced in diamonds (Currency 1) and outside any set (SetKind 0).
  std::vector<std::shared_ptr<Json_Model_Customize>> GetAvailableCostumes() const;
  std::vector<std::shared_ptr<Json_Model_Customize>> FindModelListCategoryBy(int32_t category) const;
  // For each costume row of the category, in table order, the first owned record with its Index.
  RecordList<Json_Client_Customize> FindOwnedListCategoryBy(int32_t category) const;
  Json_Model_CustomizeSlot FindModelCustomizeSlotBy(int32_t idx) const;
  std::shared_ptr<Json_Client_CustomizeSlot> FindClientCustomizeSlotBy(int32_t idx) const;
};
