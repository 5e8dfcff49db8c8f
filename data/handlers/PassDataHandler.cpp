/*
 * Searches the season-pass rows by Index or by PassName, and the player's records by Index alone.
 * Both searches read the store's current lists on each call and keep nothing.
 */
#include "data/handlers/PassDataHandler.h"

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"

namespace {

DataManager& Store() { return Managers::Data(); }

}  // namespace

Json_Model_SeasonPass PassDataHandler::FindModelSeasonPassBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_SeasonPassList, &Json_Model_SeasonPass::Index, idx);
}

Json_Model_SeasonPass PassDataHandler::FindModelSeasonPassBy(std::string_view code) const {
  return lookup::FindValue(Store().Model_SeasonPassList, [&](const Json_Model_SeasonPass& r) { return r.PassName == code; });
}

// The result is the stored object itself, so a change made through it is seen by later lookups;
// test it for null before use.
std::shared_ptr<Json_Client_SeasonPass> PassDataHandler::FindClientSeasonPassBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_SeasonPassList, &Json_Client_SeasonPass::Index, idx);
}
