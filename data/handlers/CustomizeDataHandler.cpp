/*
 * Finds costume, skin colour and slot data in DataManager's lists and makes a player record when a
 * costume has none yet. A code name or Index is first looked for among the player's records; on a
 * miss the costume table supplies the other half of the new record's identity. The new record
 * joins a list only if the table knows the costume, and for the store's list only if the caller
 * asks for it. The listing methods build on these lookups to tell which costumes are owned and
 * which can still be given out. Saving is left to the caller.
 */
#include "data/handlers/CustomizeDataHandler.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"

namespace {

DataManager& Store() { return Managers::Data(); }

std::shared_ptr<Json_Client_Customize> NewCustomizeRecord(int32_t index, std::string codeName) {
  auto record = std::make_shared<Json_Client_Customize>();
  record->Index = index;
  record->CodeName = std::move(codeName);
  return record;
}

}  // namespace

int32_t CustomizeDataHandler::CountOwnedCostume() const {
  int32_t owned = 0;
  for (const auto& record : Store().Client_CustomizeList)
    if (record && record->Owned) ++owned;
  // The basic costumes are taken off as a fixed number, not recognised one by one: 33 owned
  // records give 2, and 30 give -1.
  return owned - kBasicPaidCosumeQty;
}

std::shared_ptr<Json_Client_WearingCostume> CustomizeDataHandler::FindCustomizeDataBy(std::string_view name) const {
  auto found = lookup::FindShared(Store().Client_CustomizeDataList,
                                  [&](const Json_Client_WearingCostume& r) { return r.Name == name; });
  if (!found) engine::Debug::LogWarning("Not Found " + std::string(name) + ".");
  return found;
}

std::shared_ptr<Json_Client_Customize> CustomizeDataHandler::FindClientCustomizeBy(std::string_view name,
                                                                                   bool isUpdate) const {
  // This has to be a reference, since the push_back below must reach the store's own list.
  auto& list = Store().Client_CustomizeList;
  if (auto found = lookup::FindShared(list, [&](const Json_Client_Customize& r) { return r.CodeName == name; }))
    return found;
  const auto row = FindServerCustomizeBy(name);
  // Index -1 marks a code name without a costume row. Unless the record is appended, the caller
  // holds the sole copy: changes to it are lost with it, and the next call makes another one.
  auto record = NewCustomizeRecord(row ? row->Index : -1, std::string(name));
  // A code name the table lacks would only be junk in the saved list.
  if (isUpdate && row) list.push_back(record);
  return record;
}

std::shared_ptr<Json_Model_Customize> CustomizeDataHandler::FindServerCustomizeBy(std::string_view name) const {
  auto found =
      lookup::FindShared(Store().Model_CustomizeList, [&](const Json_Model_Customize& r) { return r.CodeName == name; });
  if (!found) engine::Debug::LogWarning("Not Found " + std::string(name) + ".");
  return found;
}

std::shared_ptr<Json_Model_Customize> CustomizeDataHandler::FindServerCustomizeBy(int32_t idx) const {
  auto found = lookup::FindSharedBy(Store().Model_CustomizeList, &Json_Model_Customize::Index, idx);
  if (!found) engine::Debug::LogWarning("Not Found " + engine::text::FormatInt(idx) + ".");
  return found;
}

std::shared_ptr<Json_Client_Customize> CustomizeDataHandler::FindClientCustomizeByMail(
    RecordList<Json_Client_Customize>& clientList, int32_t idx) const {
  // The record found here is shared with clientList, so what the caller changes on it shows in the
  // list as well.
  if (auto found = lookup::FindSharedBy(clientList, &Json_Client_Customize::Index, idx)) return found;
  const auto row = FindServerCustomizeBy(idx);
  auto record = NewCustomizeRecord(idx, row ? row->CodeName : std::string());
  if (row) clientList.push_back(record);
  return record;
}

std::shared_ptr<Json_Client_Customize> CustomizeDataHandler::FindClientCustomizeByMail(
    RecordList<Json_Client_Customize>& clientList, std::string_view name) const {
  const auto row = FindServerCustomizeBy(name);
  if (!row) return NewCustomizeRecord(-1, std::string(name));  // no such costume: nothing to add to
  // The search goes by the row's Index, not by code name, so a record in the list counts as a
  // match even if its CodeName is empty or different.
  if (auto found = lookup::FindSharedBy(clientList, &Json_Client_Customize::Index, row->Index)) return found;
  const auto byIndex = FindServerCustomizeBy(row->Index);
  auto record = NewCustomizeRecord(row->Index, byIndex ? byIndex->CodeName : std::string());
  clientList.push_back(record);
  return record;
}

Json_Model_SkinColor CustomizeDataHandler::FindSkinColorBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_SkinColorList, [&](const Json_Model_SkinColor& r) { return r.CodeName == name; });
}

std::vector<std::shared_ptr<Json_Model_Customize>> CustomizeDataHandler::GetAvailableCostumes() const {
  // Before the player record exists no costume is within reach.
  const Json_Client_Player* player = Store().PlayerData();
  const int32_t level = player ? player->Level : 0;
  std::vector<std::shared_ptr<Json_Model_Customize>> available;
  for (const auto& row : Store().Model_CustomizeList) {
    // The limit is inclusive: at player level 5 a row of Level 5 stays and one of Level 6 is
    // dropped.
    if (!row || row->Level > level) continue;
    // Passing false keeps this scan from adding a record for every costume it looks at. The lookup
    // never returns null, and a costume without a record comes back with Owned false, so it stays
    // in the draw.
    if (FindClientCustomizeBy(row->CodeName, false)->Owned) continue;
    if (row->Currency != 1) continue;  // MoneyType::Diamond
    if (row->SetKind != 0) continue;
    available.push_back(row);
  }
  return available;
}

std::vector<std::shared_ptr<Json_Model_Customize>> CustomizeDataHandler::FindModelListCategoryBy(
    int32_t category) const {
  return lookup::FindAllShared(Store().Model_CustomizeList,
                               [&](const Json_Model_Customize& r) { return r.Category == category; });
}

RecordList<Json_Client_Customize> CustomizeDataHandler::FindOwnedListCategoryBy(int32_t category) const {
  RecordList<Json_Client_Customize> owned;
  for (const auto& row : FindModelListCategoryBy(category)) {
    auto record = lookup::FindShared(Store().Client_CustomizeList, [&](const Json_Client_Customize& r) {
      // Owned is part of the search condition, so an unowned record with the same Index does not
      // hide an owned one further down the list. Testing Owned after the search would lose that
      // one.
      return r.Index == row->Index && r.Owned;
    });
    if (record) owned.push_back(record);
  }
  return owned;
}

Json_Model_CustomizeSlot CustomizeDataHandler::FindModelCustomizeSlotBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_CustomizeSlotList, &Json_Model_CustomizeSlot::Index, idx);
}

std::shared_ptr<Json_Client_CustomizeSlot> CustomizeDataHandler::FindClientCustomizeSlotBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_CustomizeSlotList, &Json_Client_CustomizeSlot::Index, idx);
}
