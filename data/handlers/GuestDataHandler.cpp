/*
 * Finds guest data by walking the store's lists on each call, keeping nothing between calls. Table
 * rows are copied out, while celebrity records are the stored objects, so changes made through
 * them reach the player's data.
 */
#include "data/handlers/GuestDataHandler.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"

namespace {

DataManager& Store() { return Managers::Data(); }

}  // namespace

Json_Model_Guest_Gift GuestDataHandler::FindModelGuestGiftBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_Guest_GiftList, [&](const Json_Model_Guest_Gift& r) { return r.CodeName == name; });
}

Json_Model_Purchaser GuestDataHandler::FindPurchaserBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_PurchaserList, [&](const Json_Model_Purchaser& r) { return r.CodeName == name; });
}

Json_Model_Guest_Celeb GuestDataHandler::FindModelCelebBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_GuestCelebList, [&](const Json_Model_Guest_Celeb& r) { return r.CodeName == name; });
}

Json_Model_Guest_Celeb GuestDataHandler::FindModelCelebBy(int32_t index) const {
  return lookup::FindValueBy(Store().Model_GuestCelebList, &Json_Model_Guest_Celeb::Index, index);
}

std::shared_ptr<Json_Client_Guest_Celeb> GuestDataHandler::FindClientCelebBy(std::string_view name) const {
  // Records are matched on Index alone, so the name is first turned into an Index through the
  // celebrity table. FindClientCelebIdxBy skips that step and compares the given number directly.
  return lookup::FindRecordByRowCode(Store().Model_GuestCelebList, Store().Client_GuestCelebList, name);
}

std::shared_ptr<Json_Client_Guest_Celeb> GuestDataHandler::FindClientCelebIdxBy(int32_t index) const {
  return lookup::FindSharedBy(Store().Client_GuestCelebList, &Json_Client_Guest_Celeb::Index, index);
}
