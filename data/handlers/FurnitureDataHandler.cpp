/*
 * Finds furniture, placement, shop slot and landmark data in DataManager's lists, makes missing
 * furniture records, and looks after the new-furniture badges and the owned counts. The lookups by
 * name, Index and set feed the rest: badges and counts go through the player's records or the
 * table's rows and use them to get from one to the other. A badge moves from Notice 1 to 2 in the
 * record itself, so the housing button has to be worked out again after such a change. The two
 * methods that mark badges as seen also save the furniture records; the creating lookups leave
 * that to the caller.
 */
#include "data/handlers/FurnitureDataHandler.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/hud/buttons/UI_MainHousing.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"

namespace {

DataManager& Store() { return Managers::Data(); }

// A furniture record the player has not met: every counter 0, not owned.
std::shared_ptr<Json_Client_Furniture> NewFurnitureRecord(int32_t index, std::string codeName) {
  auto record = std::make_shared<Json_Client_Furniture>();
  record->Index = index;
  record->CodeName = std::move(codeName);
  return record;
}

}  // namespace

std::shared_ptr<Json_Client_PlacementFurniture> FurnitureDataHandler::FindClientPlacementFurnitureBy(
    std::string_view name) const {
  return lookup::FindShared(Store().Client_PlacementFurnitureList,
                            [&](const Json_Client_PlacementFurniture& r) { return r.Name == name; });
}

std::shared_ptr<Json_Client_Furniture> FurnitureDataHandler::FindClientFurnitureBy(std::string_view name,
                                                                                   bool isUpdate) const {
  auto& list = Store().Client_FurnitureList;
  // A stored record is returned as it is, whatever isUpdate says; the flag matters just for a
  // record that has to be made.
  if (auto found = lookup::FindShared(list, [&](const Json_Client_Furniture& r) { return r.CodeName == name; }))
    return found;
  const auto row = FindServerFurnitureBy(name);
  auto record = NewFurnitureRecord(row ? row->Index : -1, std::string(name));
  if (isUpdate) list.push_back(record);
  return record;
}

std::shared_ptr<Json_Model_Furniture> FurnitureDataHandler::FindServerFurnitureBy(std::string_view name) const {
  return lookup::FindShared(Store().Model_FurnitureList, [&](const Json_Model_Furniture& r) { return r.CodeName == name; });
}

std::shared_ptr<Json_Model_Furniture> FurnitureDataHandler::FindServerFurnitureBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Model_FurnitureList, &Json_Model_Furniture::Index, idx);
}

std::shared_ptr<Json_Client_Furniture> FurnitureDataHandler::FindClientFurnitureByMail(
    RecordList<Json_Client_Furniture>& clientList, int32_t idx) const {
  // The furniture table is read only after this search fails, as it is needed just for the new
  // record's CodeName.
  if (auto found = lookup::FindSharedBy(clientList, &Json_Client_Furniture::Index, idx)) return found;
  const auto row = FindServerFurnitureBy(idx);
  auto record = NewFurnitureRecord(idx, row ? row->CodeName : std::string());
  clientList.push_back(record);
  return record;
}

std::shared_ptr<Json_Client_Furniture> FurnitureDataHandler::FindClientFurnitureByMail(
    RecordList<Json_Client_Furniture>& clientList, std::string_view code) const {
  const auto row = FindServerFurnitureBy(code);
  if (!row) return NewFurnitureRecord(-1, std::string(code));  // no such furniture: nothing to add to
  // The code has been turned into an Index by now, and the list is searched by that. A record put
  // there by the Index overload is therefore found again here instead of being added twice.
  if (auto found = lookup::FindSharedBy(clientList, &Json_Client_Furniture::Index, row->Index)) return found;
  const auto byIndex = FindServerFurnitureBy(row->Index);
  auto record = NewFurnitureRecord(row->Index, byIndex ? byIndex->CodeName : std::string());
  clientList.push_back(record);
  return record;
}

std::vector<std::shared_ptr<Json_Model_Furniture>> FurnitureDataHandler::FindFurnitureListSetKindBy(
    int32_t setKind) const {
  return lookup::FindAllShared(Store().Model_FurnitureList,
                               [&](const Json_Model_Furniture& r) { return r.Set_Kind == setKind; });
}

RecordList<Json_Client_Furniture> FurnitureDataHandler::FindOwnedListSetKindBy(int32_t setKind) const {
  RecordList<Json_Client_Furniture> owned;
  for (const auto& row : FindFurnitureListSetKindBy(setKind)) {
    auto record = lookup::FindShared(Store().Client_FurnitureList, [&](const Json_Client_Furniture& r) {
      // Ownership is tested inside the search, so an unowned record with the same Index is passed
      // over in favour of a later owned one. Rows the player does not own leave no gap or null in
      // the result.
      return r.Index == row->Index && r.Owned;
    });
    if (record) owned.push_back(record);
  }
  return owned;
}

Json_Model_ShopFurnitureSlot FurnitureDataHandler::FindModelShopFurnitureSlotSetKindBy(int32_t setkind) const {
  return lookup::FindValueBy(Store().Model_ShopFurnitureSlotList, &Json_Model_ShopFurnitureSlot::Set_Kind, setkind);
}

Json_Model_ShopFurnitureSlot FurnitureDataHandler::FindModelShopFurnitureSlotSetEffectBy(
    std::string_view setEffect) const {
  // Gives a single row even if several slots share the effect; a caller that adds up an effect
  // needs the list version below.
  return lookup::FindValue(Store().Model_ShopFurnitureSlotList,
                           [&](const Json_Model_ShopFurnitureSlot& r) { return r.Effect_Kind == setEffect; });
}

std::vector<Json_Model_ShopFurnitureSlot> FurnitureDataHandler::FindModelShopFurnitureSlotListSetEffectBy(
    std::string_view setEffect) const {
  return lookup::FindAllValues(Store().Model_ShopFurnitureSlotList,
                               [&](const Json_Model_ShopFurnitureSlot& r) { return r.Effect_Kind == setEffect; });
}

std::shared_ptr<Json_Client_ShopFurnitureSlot> FurnitureDataHandler::FindClientShopFurnitureSlotIdxBy(
    int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_ShopFurnitureSlotList, &Json_Client_ShopFurnitureSlot::Index, idx);
}

Json_Model_Landmark FurnitureDataHandler::FindFurnitureLandmarkBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_LandmarkList, [&](const Json_Model_Landmark& r) { return r.CodeName == name; });
}

Json_Model_Landmark FurnitureDataHandler::FindFurnitureLandmarkByEffectKind(std::string_view effectKind) const {
  return lookup::FindValue(Store().Model_LandmarkList,
                           [&](const Json_Model_Landmark& r) { return r.Effect_Kind == effectKind; });
}

// ---- badges

void FurnitureDataHandler::Check_Notice_Furniture_Object(int32_t id) const {
  // Notice is part of the condition, so a record already seen is not touched, and of two new
  // records with this Index just the first changes. The save below is outside the if and runs even
  // when nothing was found.
  if (auto record = lookup::FindShared(Store().Client_FurnitureList,
                                       [&](const Json_Client_Furniture& r) { return r.Notice == 1 && r.Index == id; }))
    record->Notice = 2;
  Store().Save(StorableDataType::Furniture, false);
}

void FurnitureDataHandler::Check_Tap_Notice_Furniture_Category(int32_t category) const {
  for (const auto& record : Store().Client_FurnitureList) {
    if (!record || record->Notice != 1) continue;
    // A record whose code name has no furniture row belongs to no category.
    const auto row = FindServerFurnitureBy(std::string_view(record->CodeName));
    // Only records at Notice 1 get this far, so a badge moves from 1 to 2 and one at 0 stays at 0.
    if (row && row->Category == category) record->Notice = 2;
  }
  // This must come after the loop, because it reads the Notice values the loop has just changed.
  // Its answer is not needed here, as it sets the red dot itself.
  Check_Notice_Btn_MainHousing();
  Store().Save(StorableDataType::Furniture, false);
}

bool FurnitureDataHandler::Check_Notice_Btn_MainHousing() const {
  // Shows the answer as the housing button's red dot (UIManager::MainHousing) when there is one.
  UI_MainHousing* button = Managers::Instance() ? Managers::UI().MainHousing.Get() : nullptr;
  // The dot is cleared first and lit again at the first match, so a run that finds nothing leaves
  // it off. Without a button the method still works out and returns the answer.
  if (button) button->SetNotice(false);
  for (const auto& record : Store().Client_FurnitureList) {
    if (!record) continue;
    const auto row = FindServerFurnitureBy(record->Index);
    // New furniture of these two categories never lights the dot. With one new record in category
    // 5 and one in category 3, the second lights it; with the first alone the answer is false.
    if (row && (row->Category == 5 || row->Category == 6)) continue;
    if (record->Notice == 1) {
      if (button) button->SetNotice(true);
      return true;
    }
  }
  return false;
}

// ---- counts

int32_t FurnitureDataHandler::CountOwnedFurniture() const {
  int32_t count = 0;
  for (const auto& record : Store().Client_FurnitureList)
    if (record && record->Owned) ++count;
  // Counts records with the Owned flag, not pieces: a furniture held three times adds 1.
  // FurnitureOwnedOfEachQty goes by TotalQty instead.
  return count;
}

// Counts kinds of furniture in the set, not pieces: rows held 4, 0 and 1 times give 2. The lookup
// gets false so that counting adds nothing to the player's list; a row without a record comes back
// with TotalQty 0 and is left out.
int32_t FurnitureDataHandler::FurnitureOwnedOfEachQty(int32_t setKind) const {
  int32_t count = 0;
  for (const auto& row : FindFurnitureListSetKindBy(setKind))
    if (FindClientFurnitureBy(row->CodeName, false)->TotalQty > 0) ++count;
  return count;
}

bool FurnitureDataHandler::IsNotPurchasableForShop(const Json_Model_Furniture& furniture) const {
  // Looks at the category alone, not at price or ownership. Any category not listed, such as 3 or
  // 5, gives false, so a new category counts as purchasable until it is added here.
  switch (furniture.Category) {
    case 0:
    case 1:
    case 2:
    case 6:
    case 7:
      return true;
    default:
      return false;
  }
}
