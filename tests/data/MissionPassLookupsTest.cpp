// The mission and season-pass lookups: value rows by their own keys, records through their rows.
#include "LookupsTestFixture.h"

#include "data/handlers/MissionDataHandler.h"
#include "data/handlers/PassDataHandler.h"

namespace {

using testing_support::LookupsTest;

// Checks the mission and pass handlers on tables and records that each test fills itself. Table
// rows are found by Index, code name, pass name or target level and come back as values, empty on
// a miss. The player records here are tied to their rows by Index alone, so a lookup by name or
// level first finds the row and then the record with the same Index. A missing record gives null,
// which callers must check before use.
class MissionLookupsTest : public LookupsTest {
 protected:
  MissionDataHandler mission;
  PassDataHandler pass;
};

TEST_F(MissionLookupsTest, StationDecorationMissions) {
  data().Model_CookwareDecoMissionList = {Row<Json_Model_CookwareDecoMission>([](auto& r) {
    r.Index = 3;
    r.CodeName = "Cookware_Griddle";
    r.Mission_01 = "SellFood/10";
  })};
  data().Client_CookwareDecoMissionList = {Make<Json_Client_CookwareDecoMission>([](auto& r) {
    // The record has no code name set, only Index 3, so finding it by Cookware_Griddle must go
    // through the row; Cookware_Mortar has no row and ends in null.
    r.Index = 3;
    r.CurMission = "Mission_02";
  })};
  EXPECT_EQ(mission.FindModelCookwareDecoMissionBy("Cookware_Griddle").Mission_01, "SellFood/10");
  EXPECT_EQ(mission.FindModelCookwareDecoMissionBy("cookware_griddle").Index, 0);  // case counts
  EXPECT_EQ(mission.FindModelCookwareDecoMissionIdxBy(3).CodeName, "Cookware_Griddle");
  EXPECT_EQ(mission.FindClientCookwareDecoMissionBy("Cookware_Griddle"), data().Client_CookwareDecoMissionList[0]);
  EXPECT_EQ(mission.FindClientCookwareDecoMissionBy("Cookware_Mortar"), nullptr);
}

TEST_F(MissionLookupsTest, LevelUpMissionsByTargetLevel) {
  data().Model_LevelUpMissionList = {Row<Json_Model_LevelUpMission>([](auto& r) {
                                       r.Index = 1;
                                       r.TargetLv = 2;
                                       r.MissionName = "SellFood";
                                     }),
                                     Row<Json_Model_LevelUpMission>([](auto& r) {
                                       r.Index = 2;
                                       r.TargetLv = 3;
                                     })};
  // The records stand in the reverse order of the rows, so a lookup by position would fail: level
  // 3 leads to the row with Index 2 and from there to the first record, with the count 4/0.
  data().Client_LevelUpMissionList = {Make<Json_Client_LevelUpMission>([](auto& r) {
                                        r.Index = 2;
                                        r.CurrentCount = "4/0";
                                      }),
                                      Make<Json_Client_LevelUpMission>([](auto& r) { r.Index = 1; })};
  EXPECT_EQ(mission.FindModelLevelUpMissionBy(2).MissionName, "SellFood");
  // Past the highest level: the empty row, Index 0, taken as the maximum level by its callers.
  EXPECT_EQ(mission.FindModelLevelUpMissionBy(4).Index, 0);
  EXPECT_EQ(mission.FindModelLevelUpMissionIdxBy(2).TargetLv, 3);
  EXPECT_EQ(mission.FindClientLevelUpMissionBy(3)->CurrentCount, "4/0");
  // Level 4 has no row, and the empty row's Index 0 matches no record here, hence null.
  EXPECT_EQ(mission.FindClientLevelUpMissionBy(4), nullptr);
  // Takes the Index itself, not the level: 1 is the second record.
  EXPECT_EQ(mission.FindClientLevelUpMissionByIdx(1), data().Client_LevelUpMissionList[1]);
}

TEST_F(MissionLookupsTest, DailyGuideAndPassMissions) {
  // Both rows share one table and are told apart by Category; the lookups take the Index or the
  // code name alone.
  data().Model_DailyMissionList = {Row<Json_Model_DailyMission>([](auto& r) {
                                     r.Index = 101;
                                     r.CodeName = "Daily_Sell";
                                     r.Category = "Daily";
                                   }),
                                   Row<Json_Model_DailyMission>([](auto& r) {
                                     r.Index = 201;
                                     r.CodeName = "Weekly_Sell";
                                     r.Category = "Weekly";
                                   })};
  data().Model_GuideMissionList = {Row<Json_Model_GuideMission>([](auto& r) {
    r.Index = 1;
    r.SuccessCount = 5;
  })};
  data().Model_PassMissionList = {Row<Json_Model_PassMission>([](auto& r) {
    r.Index = 7;
    r.CodeName = "Pass_Sell";
    r.SuccessCount = 30;
  })};
  // Only the Index links this record to Pass_Sell, so the lookups by name and by Index 7 must give
  // the same object.
  data().Client_PassMissionList = {Make<Json_Client_PassMission>([](auto& r) { r.Index = 7; })};

  EXPECT_EQ(mission.FindModelDailyMissionIdxBy(201).Category, "Weekly");
  EXPECT_EQ(mission.FindModelDailyMissionCodeNameBy("Daily_Sell").Index, 101);
  EXPECT_TRUE(mission.FindModelDailyMissionIdxBy(300).Category.empty());
  EXPECT_EQ(mission.FindModelGuideMissionBy(1).SuccessCount, 5);
  EXPECT_EQ(mission.FindModelGuideMissionBy(2).SuccessCount, 0);
  EXPECT_EQ(mission.FindModelPassMissionIdxBy(7).SuccessCount, 30);
  EXPECT_EQ(mission.FindModelPassMissionBy("Pass_Sell").Index, 7);
  EXPECT_EQ(mission.FindClientPassMissionBy("Pass_Sell"), data().Client_PassMissionList[0]);
  EXPECT_EQ(mission.FindClientPassMissionIdxBy(7), data().Client_PassMissionList[0]);
  EXPECT_EQ(mission.FindClientPassMissionBy("Pass_None"), nullptr);  // Index 0 has no record
}

TEST_F(MissionLookupsTest, SeasonPassesByIndexAndPassName) {
  data().Model_SeasonPassList = {Row<Json_Model_SeasonPass>([](auto& r) {
    r.Index = 1;
    r.PassName = "Season_01";
    r.MaxLevel = 30;
  })};
  data().Client_SeasonPassList = {Make<Json_Client_SeasonPass>([](auto& r) {
    r.Index = 1;
    r.PassLevel = 4;
  })};
  EXPECT_EQ(pass.FindModelSeasonPassBy(1).PassName, "Season_01");
  EXPECT_EQ(pass.FindModelSeasonPassBy("Season_01").MaxLevel, 30);
  // A pass name without a row gives the empty row with MaxLevel 0, whereas a missing record
  // further down is null.
  EXPECT_EQ(pass.FindModelSeasonPassBy("Season_02").MaxLevel, 0);
  auto record = pass.FindClientSeasonPassBy(1);
  // Changed through the returned pointer and read by a second lookup: a copy would still show
  // level 4.
  record->PassLevel = 5;
  EXPECT_EQ(pass.FindClientSeasonPassBy(1)->PassLevel, 5);  // the stored record
  EXPECT_EQ(pass.FindClientSeasonPassBy(2), nullptr);
}

}  // namespace
