#pragma once
// One level-up mission of a key, for tests that watch what the level-up missions are told: the
// tables and records hold only its row (a mission of the player's next level, 20 to reach, its
// count at 0), and its count reads back from the missions' list.
#include <memory>
#include <string>

#include "core/Managers.h"
#include "data/DataManager.h"
#include "data/model/Json_Model_LevelUpMission.h"
#include "missions/LevelUpMissionManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_LevelUpMission.h"

namespace testing_support {

class LevelUpMissionProbe {
 public:
  explicit LevelUpMissionProbe(std::string key) : key_(std::move(key)) {
    DataManager& data = Managers::Data();
    level_ = (data.PlayerData() ? data.PlayerData()->Level : 0) + 1;
    Json_Model_LevelUpMission row;
    row.Index = kIndex;
    row.TargetLv = level_;
    row.MissionName = key_;
    row.SuccessCount = "20";
    data.Model_LevelUpMissionList = {row};
    auto record = std::make_shared<Json_Client_LevelUpMission>();
    record->Index = kIndex;
    record->CurrentCount = "0";
    record->Complete = "False";
    data.Client_LevelUpMissionList = {record};
    Managers::LevelUpMission().Init();
  }
  // The mission's count; -1 when the missions' list lost it.
  int32_t Count() const {
    for (const LevelUpMissionData& m : Managers::LevelUpMission().TotalMissionList)
      if (m.MissionName == key_ && m.TargetLv == level_) return m.CurrentCount;
    return -1;
  }

 private:
  static constexpr int32_t kIndex = 2;
  std::string key_;
  int32_t level_ = 0;
};

}  // namespace testing_support
