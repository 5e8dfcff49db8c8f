#pragma once
// A mission test: every sample table bound, the records at their defaults, the mission lists
// loaded and the level-up missions built for the player's level, no tutorial running.
#include <memory>
#include <string>
#include <vector>

#include "support/RecordFixture.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/handlers/MissionDataHandler.h"
#include "missions/LevelUpMissionManager.h"
#include "missions/MissionManager.h"
#include "missions/MissionState.h"
#include "missions/TutorialManager.h"
#include "server/OxtelService.h"
#include "state/records/Json_Client_DailyMission.h"
#include "state/records/Json_Client_LevelUpMission.h"
#include "state/records/Json_Client_Player.h"

namespace testing_support {

class MissionTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    // Level 2's missions as these tests count them (the shipped row opens with the first
    // station's level, which the opening lesson reaches).
    for (auto& row : data().Model_LevelUpMissionList)
      if (row.TargetLv == 2) {
        row.MissionName = "Check_Profile/SellFood/Expansion";
        row.SuccessCount = "1/10/1";
      }
    Managers::Tutorial().IsTutorial = false;
    Managers::Mission().Load();
    Managers::LevelUpMission().Init();
    OxtelService::DumpLists.clear();
    engine::Debug::ClearLines();
  }

  static Json_Client_Player& Player() { return *Managers::Data().PlayerData(); }
  static std::shared_ptr<Json_Client_DailyMission> Row(int32_t index) {
    for (const auto& m : Managers::Data().Client_DailyMissionList)
      if (m && m->Index == index) return m;
    ADD_FAILURE() << "no mission " << index;
    return std::make_shared<Json_Client_DailyMission>();
  }
  static std::shared_ptr<Json_Client_LevelUpMission> LevelRecord(int32_t targetLv) {
    return DataFinder::Mission().FindClientLevelUpMissionBy(targetLv);
  }
  static int32_t State(MissionState s) { return static_cast<int32_t>(s); }
  // Whether the kind was saved since the last call (each call starts afresh).
  static bool SavedSinceLast(const char* key) {
    const bool saved = OxtelService::DumpLists.count(key) != 0;
    OxtelService::DumpLists.erase(key);
    return saved;
  }
  static std::vector<int32_t> Indexes(const RecordList<Json_Client_DailyMission>& list) {
    std::vector<int32_t> out;
    for (const auto& m : list) out.push_back(m->Index);
    return out;
  }
};

}  // namespace testing_support
