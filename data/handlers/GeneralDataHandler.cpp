/*
 * Answers every query by walking lists of the shared DataManager at call time, so the handler
 * keeps no state and a repeated call sees whatever the lists hold by then. Player records come
 * back as the stored objects, so a write through the pointer changes the player's data in place,
 * while changing a copied table row affects nothing else. A lookup from a name to a player record
 * takes two steps: the static row by CodeName, then the record by that row's Index. The creating
 * lookups change the lists despite being const, because the lists belong to the store.
 */
#include "data/handlers/GeneralDataHandler.h"

#include <set>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "engine/log/Debug.h"

namespace {

DataManager& Store() { return Managers::Data(); }

// The empty string counts as blank too, since the loop finds no character to reject. Only these
// six ASCII characters are treated as space; anything else makes the text non-blank.
bool IsBlank(const std::string& text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
  return true;
}

// The smallest whole number from start up that no record uses as Index.
template <class T>
int32_t FirstFreeIndex(const RecordList<T>& list, int32_t start) {
  // Collecting the used numbers first lets the search below test each candidate without walking
  // the list again. With 0, 1 and 3 in use and start 0 the result is 2, so the number of a removed
  // record is handed out again. Numbers below start play no part.
  std::set<int32_t> used;
  // The list may hold null entries, which carry no Index and are skipped.
  for (const auto& r : list)
    if (r) used.insert(r->Index);
  int32_t index = start;
  while (used.count(index)) ++index;
  return index;
}

}  // namespace

// ---- inventory

std::shared_ptr<Json_Client_PlayerInventory> GeneralDataHandler::FindClientPlayerInventoryCodeNameBy(
    std::string_view name) const {
  auto row = FindModelPlayerInventoryCodeNameBy(name);
  // The inventory table holds shared rows, so an unknown name shows up as null and must be stopped
  // before row->Index is read. A row that exists without a player record also ends in null, but
  // without this log line.
  if (!row) {
    engine::Debug::Log("!!! Not found Client PlayerInventory : " + std::string(name));
    return nullptr;
  }
  return lookup::FindSharedBy(Store().Client_PlayerInventoryList, &Json_Client_PlayerInventory::Index, row->Index);
}

std::shared_ptr<Json_Model_PlayerInventory> GeneralDataHandler::FindModelPlayerInventoryCodeNameBy(
    std::string_view name) const {
  return lookup::FindShared(Store().Model_PlayerInventoryList,
                            [&](const Json_Model_PlayerInventory& r) { return r.CodeName == name; });
}

std::shared_ptr<Json_Client_PlayerInventory> GeneralDataHandler::FindClientPlayerInventoryIdxBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_PlayerInventoryList, &Json_Client_PlayerInventory::Index, idx);
}

std::shared_ptr<Json_Model_PlayerInventory> GeneralDataHandler::FindModelPlayerInventoryIdxBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Model_PlayerInventoryList, &Json_Model_PlayerInventory::Index, idx);
}

bool GeneralDataHandler::Check_Notice_Item_Inventory() const {
  // Null entries are passed over, and the walk ends at the first record with its notice set. An
  // empty list gives false.
  for (const auto& record : Store().Client_PlayerInventoryList)
    if (record && record->notice) return true;
  return false;
}

// ---- saved timers

std::shared_ptr<Json_Client_SavedTime> GeneralDataHandler::FindSavedTimeBy(std::string_view name, bool isCreate) const {
  // Must stay a reference: FindOrCreate appends to this list, and a record added to a copy would
  // be lost to the next lookup.
  auto& list = Store().Client_SavedTimeList;
  auto match = [&](const Json_Client_SavedTime& r) { return r.CodeName == name; };
  if (!isCreate) return lookup::FindShared(list, match);
  // The maker runs only after the search has missed, so the free Index is worked out just when a
  // record is really created, and before that record joins the list.
  return lookup::FindOrCreate(list, match, [&] {
    Json_Client_SavedTime record;
    record.Index = FirstFreeIndex(list, 0);
    record.CodeName = std::string(name);
    return record;
  });
}

// ---- salesmen, slots, experience, animations

Json_Model_Salesman GeneralDataHandler::FindModelSalesmanBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_SalesmanList, [&](const Json_Model_Salesman& r) { return r.CodeName == name; });
}

std::vector<std::string> GeneralDataHandler::FindSpineSlotGuideBy(std::string_view name) const {
  // The row is kept in a local because the loop below takes the addresses of its ten slot fields.
  const Json_Model_SpineSlotGuide row = lookup::FindValue(
      Store().Model_SpineSlotGuideList, [&](const Json_Model_SpineSlotGuide& r) { return r.CodeName == name; });
  std::vector<std::string> slots;
  // The order of these addresses is the order of the result. Blank slots are dropped rather than
  // kept as gaps: "a", " ", "b" in the first three slots give {"a", "b"}, so a position in the
  // result is not a slot number. Kept names are not trimmed.
  for (const std::string* slot : {&row.Slot_001, &row.Slot_002, &row.Slot_003, &row.Slot_004, &row.Slot_005,
                                  &row.Slot_006, &row.Slot_007, &row.Slot_008, &row.Slot_009, &row.Slot_010})
    if (!IsBlank(*slot)) slots.push_back(*slot);
  return slots;
}

int32_t GeneralDataHandler::FindNpcExpBy(int32_t level) const {
  // A missing level and a row whose Exp is 0 look the same to the caller.
  return lookup::FindValueBy(Store().Model_NpcExpList, &Json_Model_NpcExp::Level, level).Exp;
}

Json_Model_SpineAnimation GeneralDataHandler::FindSpineAnimBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_SpineAnimationList,
                           [&](const Json_Model_SpineAnimation& r) { return r.Name == name; });
}

// ---- placement areas

std::shared_ptr<Json_Client_PlacementArea> GeneralDataHandler::FindPlacementAreaBy(int32_t spaceNum) const {
  // The check has to come before FindOrCreate, which would otherwise append a record for the
  // negative number.
  if (spaceNum < 0) return nullptr;
  return lookup::FindOrCreate(
      Store().Client_PlacementAreaList, [&](const Json_Client_PlacementArea& r) { return r.PlaceSpaceNum == spaceNum; },
      [&] { return Json_Client_PlacementArea(spaceNum); });
}

// ---- tutorial

std::shared_ptr<Json_Client_Tutorial> GeneralDataHandler::FindClientTutorialCodeNameBy(std::string_view name) const {
  // The tutorial table holds value rows, so an unknown name does not stop the search: it goes on
  // with Index 0 and returns the record with that Index if there is one.
  return lookup::FindRecordByRowCode(Store().Model_TutorialList, Store().Client_TutorialList, name);
}

Json_Model_Tutorial GeneralDataHandler::FindModelTutorialBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_TutorialList, [&](const Json_Model_Tutorial& r) { return r.CodeName == name; });
}

Json_Model_TutorialGuideText GeneralDataHandler::FindTutorialGuideTextBy(int32_t index) const {
  return lookup::FindValueBy(Store().Model_TutorialGuideTextList, &Json_Model_TutorialGuideText::Index, index);
}

std::shared_ptr<Json_Client_TutorialLog> GeneralDataHandler::FindClientTutorialLogBy(std::string_view name) const {
  // Without this return an empty name would be stored as a log of its own.
  if (name.empty()) return nullptr;
  auto& list = Store().Client_TutorialLogList;
  return lookup::FindOrCreate(
      list, [&](const Json_Client_TutorialLog& r) { return r.CodeName == name; },
      [&] {
        Json_Client_TutorialLog record;
        // Counting starts at 100, so with 3, 100 and 101 in use the new record gets 102. The 3 has
        // no influence.
        record.Index = FirstFreeIndex(list, 100);
        record.CodeName = std::string(name);
        record.SuccessCount = 1;
        record.CurrentCount = 0;
        return record;
      });
}

// ---- level-up bonuses, deliveries, pass rewards

std::shared_ptr<Json_Client_LevelUpBonus> GeneralDataHandler::FindClientLevelUpBonusBy(int32_t level) const {
  // Level-up bonuses are matched on Level, in the records as well as in the table, not on Index as
  // most of the other records here.
  return lookup::FindSharedBy(Store().Client_LevelUpBonusList, &Json_Client_LevelUpBonus::Level, level);
}

Json_Model_LevelUpBonus GeneralDataHandler::FindModelLevelUpBonusBy(int32_t level) const {
  return lookup::FindValueBy(Store().Model_LevelUpBonusList, &Json_Model_LevelUpBonus::Level, level);
}

std::shared_ptr<Json_Client_Delivery> GeneralDataHandler::FindDelivery(int32_t index) const {
  return lookup::FindSharedBy(Store().Client_DeliveryList, &Json_Client_Delivery::Index, index);
}

Json_Model_PassReward GeneralDataHandler::FindModelPassrewardBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_PassrewardList, &Json_Model_PassReward::Index, idx);
}

std::shared_ptr<Json_Client_Passreward> GeneralDataHandler::FindClientPassrewardBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_PassrewardList, &Json_Client_Passreward::Index, idx);
}

// ---- profile images

Json_Model_ProfileImage GeneralDataHandler::FindModelProfileImageBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_ProfileImageList, &Json_Model_ProfileImage::Index, idx);
}

Json_Model_ProfileImage GeneralDataHandler::FindModelProfileImageBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_ProfileImageList,
                           [&](const Json_Model_ProfileImage& r) { return r.CodeName == name; });
}

std::shared_ptr<Json_Client_ProfileImage> GeneralDataHandler::FindClientProfileImageBy(int32_t idx) const {
  // Passing through the table turns an idx without a row into 0. If 7 has no row, the record with
  // Index 0 is returned, or null when there is none, even if a record with Index 7 exists.
  const int32_t index = FindModelProfileImageBy(idx).Index;
  return lookup::FindSharedBy(Store().Client_ProfileImageList, &Json_Client_ProfileImage::Index, index);
}

std::shared_ptr<Json_Client_ProfileImage> GeneralDataHandler::FindClientProfileImageBy(std::string_view name) const {
  return lookup::FindRecordByRowCode(Store().Model_ProfileImageList, Store().Client_ProfileImageList, name);
}

std::shared_ptr<Json_Client_ProfileImage> GeneralDataHandler::FindClientProfileImageByMail(
    const RecordList<Json_Client_ProfileImage>& clientList, std::string_view name) const {
  // Only the records come from the caller; the name is still resolved in the store's own table, so
  // the list must use the same Index numbering. The object returned is the one held in clientList.
  return lookup::FindRecordByRowCode(Store().Model_ProfileImageList, clientList, name);
}

// ---- deco-point rewards, attendance

Json_Model_DecoPoint_Reward GeneralDataHandler::FindModelDecoPointRewardBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_DecoPoint_RewardList, &Json_Model_DecoPoint_Reward::Index, idx);
}

std::shared_ptr<Json_Client_DecoPoint_Reward> GeneralDataHandler::FindClientDecoPointRewardBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_DecoPoint_Reward, &Json_Client_DecoPoint_Reward::Index, idx);
}

Json_Model_Attendance GeneralDataHandler::FindModelAttendanceBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_AttendanceList, &Json_Model_Attendance::Index, idx);
}

std::shared_ptr<Json_Client_Attendance> GeneralDataHandler::FindClientAttendanceBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_Attendance, &Json_Client_Attendance::Index, idx);
}
