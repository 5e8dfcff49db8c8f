#pragma once
// Lookups of the achievements and the friend encyclopedia (value rows: copies, an empty row on a
// miss; records: the stored records, null on a miss), the encyclopedia's kinds and illustrations,
// and the one place where an accumulated mission value is written into an achievement record.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"

class LibraryDataHandler {
 public:
  // By AchieveName, the mission key the achievement counts.
  Json_Model_Achievement FindModelAchievementBy(std::string_view name) const;
  std::shared_ptr<Json_Client_Achievement> FindClientAchievementBy(std::string_view name) const;

  Json_Model_Collect_Friend FindModelFriendBy(std::string_view name) const;
  Json_Model_Collect_Friend FindModelFriendBy(int32_t index) const;
  // Null with the warning "Not Found " + name + ".".
  std::shared_ptr<Json_Client_Collect_Friend> FindClientFriendBy(std::string_view name) const;
  // The distinct Kind values, in order of first appearance.
  std::vector<std::string> FindAllFriendKinds() const;
  // The distinct Illust numbers of the kind's rows, in order of first appearance.
  std::vector<int32_t> FindIllustsBy(std::string_view kind) const;

  // Sets the achievement's CurrentCount to value (not added), saves the achievements and raises
  // MissionManager::eMissionProgressReported with the name and 0. Without an achievement for the
  // name nothing happens.
  void UpdateAccumulationCount(std::string_view missionName, int32_t value) const;
};
