/*
 * Resolves achievements and encyclopedia friends from the store's lists, and writes mission totals
 * back into achievement records. The write path finds the record by mission name, changes it in
 * place, saves, and then tells the mission listeners. Nothing is cached, so each lookup reflects
 * the current lists.
 */
#include "data/handlers/LibraryDataHandler.h"

#include <algorithm>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "engine/log/Debug.h"
#include "missions/MissionManager.h"

namespace {

DataManager& Store() { return Managers::Data(); }

}  // namespace

Json_Model_Achievement LibraryDataHandler::FindModelAchievementBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_AchievementList,
                           [&](const Json_Model_Achievement& r) { return r.AchieveName == name; });
}

std::shared_ptr<Json_Client_Achievement> LibraryDataHandler::FindClientAchievementBy(std::string_view name) const {
  // A name without a row gives Index 0, so the result is null only if no record has Index 0.
  const int32_t index = FindModelAchievementBy(name).Index;
  return lookup::FindSharedBy(Store().Client_AchievementList, &Json_Client_Achievement::Index, index);
}

Json_Model_Collect_Friend LibraryDataHandler::FindModelFriendBy(std::string_view name) const {
  return lookup::FindValue(Store().Model_CollectFriendList,
                           [&](const Json_Model_Collect_Friend& r) { return r.CodeName == name; });
}

Json_Model_Collect_Friend LibraryDataHandler::FindModelFriendBy(int32_t index) const {
  return lookup::FindValueBy(Store().Model_CollectFriendList, &Json_Model_Collect_Friend::Index, index);
}

std::shared_ptr<Json_Client_Collect_Friend> LibraryDataHandler::FindClientFriendBy(std::string_view name) const {
  auto found = lookup::FindRecordByRowCode(Store().Model_CollectFriendList, Store().Client_FriendEncycList, name);
  // The warning covers both ways to miss: no fitting row, or a row whose record the player lacks.
  if (!found) engine::Debug::LogWarning("Not Found " + std::string(name) + ".");
  return found;
}

std::vector<std::string> LibraryDataHandler::FindAllFriendKinds() const {
  std::vector<std::string> kinds;
  // Searching the result before adding keeps first-appearance order, which a sorted set would
  // lose: kinds B, A, B give {B, A}.
  for (const auto& row : Store().Model_CollectFriendList)
    if (std::find(kinds.begin(), kinds.end(), row.Kind) == kinds.end()) kinds.push_back(row.Kind);
  return kinds;
}

std::vector<int32_t> LibraryDataHandler::FindIllustsBy(std::string_view kind) const {
  std::vector<int32_t> illusts;
  for (const auto& row : Store().Model_CollectFriendList)
    if (row.Kind == kind && std::find(illusts.begin(), illusts.end(), row.Illust) == illusts.end())
      illusts.push_back(row.Illust);
  return illusts;
}

void LibraryDataHandler::UpdateAccumulationCount(std::string_view missionName, int32_t value) const {
  auto record = FindClientAchievementBy(missionName);
  if (!record) return;
  // The record is the stored object, so this assignment is what Save then writes. Listeners are
  // called last and therefore find the new count in place; the event itself carries 0, not value.
  record->CurrentCount = value;
  Store().Save(StorableDataType::Achievement, false);
  auto& reported = Managers::Mission().eMissionProgressReported;
  if (reported.HasHandlers()) reported.Invoke(std::string(missionName), 0);
}
