/*
 * Finds residents, their slots, house records and rewards in the store's lists. Most lookups are
 * plain searches, but the player's house furniture and house missions are found or created: a miss
 * builds a fresh record and, if its key is usable, appends it, so the next call with that key
 * finds the same object. Furniture of a visited town is searched in a separate list, and a miss
 * there leaves that list as it was.
 */
#include "data/handlers/ResidentDataHandler.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "server/PlayerLogic.h"

namespace {

DataManager& Store() { return Managers::Data(); }

// Among the records of the house, in list order, the first of that place.
std::shared_ptr<Json_Client_ResidentHouseFurniture> FindHouseFurniture(
    const RecordList<Json_Client_ResidentHouseFurniture>& list, std::string_view houseName, int32_t index) {
  return lookup::FindShared(list, [&](const Json_Client_ResidentHouseFurniture& r) {
    return r.HouseName == houseName && r.Index == index;
  });
}

}  // namespace

Json_Model_Resident ResidentDataHandler::FindModelResidentBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_ResidentList, [&](const Json_Model_Resident& r) { return r.CodeName == name; });
}

Json_Model_Resident ResidentDataHandler::FindModelResidentBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_ResidentList, &Json_Model_Resident::Index, idx);
}

// Goes from the name to the static row and from its Index to the record, so the name is never
// compared with the record itself.
std::shared_ptr<Json_Client_Resident> ResidentDataHandler::FindClientResidentBy(std::string_view name) const {
  return lookup::FindRecordByRowCode(Store().Model_ResidentList, Store().Client_ResidentList, name);
}

// Null entries are skipped and the running maximum starts at 0: levels 3, null and 7 give 7.
int32_t ResidentDataHandler::GetResidentHighestLevel() const {
  int32_t highest = 0;
  for (const auto& record : Store().Client_ResidentList)
    if (record && record->Level > highest) highest = record->Level;
  return highest;
}

std::shared_ptr<Json_Client_ResidentSlot> ResidentDataHandler::FindResidentSlotBy(int32_t index) const {
  return lookup::FindSharedBy(Store().Client_ResidentSlotList, &Json_Client_ResidentSlot::Index, index);
}

// Compares the slot's own CodeName, without the static resident table. The result therefore
// depends on what the slots hold at the moment, unlike the search by Index.
std::shared_ptr<Json_Client_ResidentSlot> ResidentDataHandler::FindResidentSlotBy(std::string_view name) const {
  return lookup::FindShared(Store().Client_ResidentSlotList,
                            [&](const Json_Client_ResidentSlot& r) { return r.CodeName == name; });
}

// Although const, this can lengthen the store's list, so don't call it while looping over that
// list. House name and place form the key together; the same place number in two houses means two
// records.
std::shared_ptr<Json_Client_ResidentHouseFurniture> ResidentDataHandler::FindResidentHouseFurnitureBy(
    std::string_view houseName, int32_t index) const {
  // Has to be a reference: the append below must reach the store's list, not a copy.
  auto& list = Store().Client_ResidentHouseFurnitureList;
  if (auto found = FindHouseFurniture(list, houseName, index)) return found;
  // The name is copied into a string of its own, so the record doesn't depend on the caller's view
  // staying alive.
  auto record = std::make_shared<Json_Client_ResidentHouseFurniture>(index, std::string(houseName), false);
  // A record without a house or with a negative place would only be junk in the saved list.
  if (!houseName.empty() && index >= 0) list.push_back(record);
  return record;
}

// Each miss builds a new record, so two calls with the same missing key return different objects,
// and a change to one is not seen through the other.
std::shared_ptr<Json_Client_ResidentHouseFurniture> ResidentDataHandler::FindOtherResidentHouseFurnitureBy(
    std::string_view houseName, int32_t index) const {
  if (auto found = FindHouseFurniture(PlayerLogic::OtherPlayer_ResidentFurniture, houseName, index)) return found;
  return std::make_shared<Json_Client_ResidentHouseFurniture>(index, std::string(houseName), false);
}

// Same find-or-create scheme as the player's furniture, with the name alone as key. The search
// runs before the append, which keeps a second call from adding a duplicate.
std::shared_ptr<Json_Client_ResidentHouseMission> ResidentDataHandler::FindResidentHouseMissionBy(
    std::string_view name) const {
  auto& list = Store().Client_ResidentHouseMissionList;
  if (auto found = lookup::FindShared(list, [&](const Json_Client_ResidentHouseMission& r) { return r.Name == name; }))
    return found;
  auto record = std::make_shared<Json_Client_ResidentHouseMission>(std::string(name), 0);
  // The record for an empty name stays outside the list, so a count written to it is gone once the
  // caller drops it.
  if (!name.empty()) list.push_back(record);
  return record;
}

Json_Model_ResidentReward ResidentDataHandler::FindModelResidentRewardBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_ResidentRewardList,
                           [&](const Json_Model_ResidentReward& r) { return r.CodeName == name; });
}

Json_Model_ResidentReward ResidentDataHandler::FindModelResidentRewardIdxBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_ResidentRewardList, &Json_Model_ResidentReward::Index, idx);
}

// Needs the reward's static row to get from the name to an Index; the variant by Index below goes
// straight to the records.
std::shared_ptr<Json_Client_ResidentReward> ResidentDataHandler::FindClientResidentRewardBy(
    std::string_view name) const {
  return lookup::FindRecordByRowCode(Store().Model_ResidentRewardList, Store().Client_ResidentRewardList, name);
}

std::shared_ptr<Json_Client_ResidentReward> ResidentDataHandler::FindClientResidentRewardIdxBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_ResidentRewardList, &Json_Client_ResidentReward::Index, idx);
}
