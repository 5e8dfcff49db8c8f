// The season passes: which passes are listed, mission reports and the experience key, levels from
// the thresholds with their audit line, claims, the saved texts, the daily reset and the red dots;
// rows that are missing or shorter than their pass.
#include "support/RecordFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "events/PassManager.h"
#include "server/EventLogic.h"
#include "server/ServerRecords.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SeasonPass.h"
#include "state/records/Json_Client_Tutorial.h"

namespace {

using testing_support::RecordTest;

// The window runs from 0 to 4000000000 seconds, which lies in the year 2096, so these tests do not
// depend on the clock.
EventData Announced(std::string payload) {
  EventData e;
  e.payload = std::move(payload);
  e.start_at = 0;
  e.end_at = 4000000000;
  return e;
}

// Sets up two announced passes that share the SellFood mission, with rows that can be changed
// directly. Tests call Init themselves, after adjusting models or rows, because that is when the
// manager reads them.
class PassProgressTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    // Missions are written as name/target/experience and joined by @. Remodel_CookwareLv has
    // neither target nor payment because reports of it go straight into the pass's experience.
    data().Model_SeasonPassList = {Model(1, "Pass_A", "SellFood/10/100@Watch_AD/3/50@Remodel_CookwareLv/0/0"),
                                   Model(2, "Pass_B", "SellFood/20/100@Get_Tip/5/40")};
    // The states are count/complete pairs in the same order as the model's missions. Pass_A starts
    // with 8 of 10 sales, so a small report is enough to reach the target.
    data().Client_SeasonPassList = {Row(1, "8/False@0/False@0/False"), Row(2, "0/False@0/False")};
    data().PlayerData()->Level = 5;
    // A single payload can name several passes, separated by semicolons.
    EventLogic::EventList = std::vector<EventData>{Announced("SeasonPass:Pass_A;Pass_B")};
  }
  void TearDown() override {
    EventLogic::EventList.reset();
    RecordTest::TearDown();
  }
  static Json_Model_SeasonPass Model(int32_t index, std::string name, std::string missions) {
    Json_Model_SeasonPass m;
    m.Index = index;
    m.PassName = std::move(name);
    m.MaxLevel = 3;
    m.FreeReward = "Currency/100/30@Currency/101/5@Currency/102/50";
    m.PayReward = "Currency/101/10@Currency/104/100@Celeb/5/1";
    m.PassMission = std::move(missions);
    // The thresholds are running totals, not the cost of each level: level 1 ends at 100, level 2
    // at 300 and level 3 at 600.
    m.TargetExp = "100/300/600";
    return m;
  }
  static std::shared_ptr<Json_Client_SeasonPass> Row(int32_t index, std::string states) {
    auto row = std::make_shared<Json_Client_SeasonPass>();
    row->Index = index;
    row->PassLevel = 1;
    row->PassMissionState = std::move(states);
    row->FreeOwned = "false/false/false";
    row->PayOwned = "false/false/false";
    return row;
  }
  PassManager& passes() { return Managers::Pass(); }
  // Looks the row up anew on each call, since Init may add rows. The row must exist; the test that
  // expects a new one asserts this first.
  Json_Client_SeasonPass& RowOf(int32_t idx) { return *DataFinder::Pass().FindClientSeasonPassBy(idx); }
  // A missing mission is reported as a failure and answered with an empty record, so the remaining
  // checks still run. The pass itself must be listed.
  const PassMissionData& Mission(const char* pass, const char* name) {
    for (const PassMissionData& m : passes().FindPass(pass)->PassMissionDataList)
      if (m.Name == name) return m;
    ADD_FAILURE() << "no mission " << name;
    static PassMissionData none;
    return none;
  }
  // Counts only the audit lines of this type, so lines written for other reasons do not disturb
  // the level checks.
  int LevelLines() {
    int n = 0;
    for (const auto& line : ServerManager::AuditLines())
      if (line.type == "SeasonPass") ++n;
    return n;
  }
};

TEST_F(PassProgressTest, APassIsListedWhenSomePayloadContainsItsCode) {
  data().Model_SeasonPassList.push_back(Model(3, "Pass_C", "SellFood/1/1"));
  passes().Init();
  ASSERT_EQ(passes().SeasonPassList().size(), 2u);
  EXPECT_EQ(passes().SeasonPassList()[0].PassName, "Pass_A");
  EXPECT_EQ(passes().SeasonPassList()[1].PassName, "Pass_B");
  EXPECT_EQ(passes().FindPass("Pass_C"), nullptr) << "no payload names it";

  // An empty optional means that the server has not answered, which is different from an answer
  // with no events in it.
  EventLogic::EventList.reset();
  passes().Init();
  EXPECT_TRUE(passes().SeasonPassList().empty()) << "no answer from the server lists nothing";
}

TEST_F(PassProgressTest, AReportFillsTheFirstPassWithThatMissionUpToItsTarget) {
  passes().Init();
  // The 8 stored sales plus 5 would be 13, but the count stops at the target of 10. The notice
  // lights because the target is reached and the mission not yet completed.
  passes().UpdateMissionCount("SellFood", 5);
  EXPECT_EQ(Mission("Pass_A", "SellFood").Count, 10);
  EXPECT_EQ(Mission("Pass_B", "SellFood").Count, 0) << "only the first pass with the key counts";
  EXPECT_EQ(RowOf(1).PassMissionState, "10/False@0/False@0/False");
  EXPECT_TRUE(passes().PassMissionNotice);

  // A full mission still takes the report: nothing spills over into Pass_B, whose SellFood count
  // is still 0 at the end.
  passes().UpdateMissionCount("SellFood", 5);
  EXPECT_EQ(Mission("Pass_A", "SellFood").Count, 10);

  passes().UpdateMissionCount("Get_Tip", 2);
  EXPECT_EQ(Mission("Pass_B", "Get_Tip").Count, 2) << "the first pass without the key is passed over";
  passes().UpdateMissionCount("Merge_Mission_Clear", 5);  // not a pass key: nothing
  EXPECT_EQ(RowOf(2).PassMissionState, "0/False@2/False");
}

TEST_F(PassProgressTest, TheExperienceKeyAddsToTheExperienceAndLevelsFollowTheThresholds) {
  passes().Init();
  // Held by reference so that later reads see each update. This relies on the list not being
  // rebuilt, so the test does not call Init again.
  const SeasonPassData& pass = *passes().FindPass("Pass_A");
  EXPECT_EQ(pass.PassExp.CurLv, 1);
  EXPECT_EQ(LevelLines(), 0) << "the stored level 1 did not change";

  passes().UpdateMissionCount("Remodel_CookwareLv", 37);
  EXPECT_EQ(RowOf(1).PassExp, 37);
  EXPECT_EQ(Mission("Pass_A", "Remodel_CookwareLv").Count, 0);
  EXPECT_FALSE(passes().UpdateTargetMissionNotice("Pass_A"));

  struct Case {
    int32_t exp, level, start, span, inside;
  };
  // At 299 the pass is in level 2, which starts at 100 and spans 200, so 199 lie inside it. At 650
  // the last total is passed, and the bar covers the whole range from 0 to 600 instead of one
  // level.
  for (const Case& c : {Case{0, 1, 0, 100, 0}, Case{100, 2, 100, 200, 0}, Case{299, 2, 100, 200, 199},
                        Case{300, 3, 300, 300, 0}, Case{650, 3, 0, 600, 650}}) {
    RowOf(1).PassExp = c.exp;
    passes().UpdateLevel();
    EXPECT_EQ(pass.PassExp.CurLv, c.level) << c.exp;
    EXPECT_EQ(pass.PassExp.StartExp, c.start) << c.exp;
    EXPECT_EQ(pass.PassExp.SectionExp, c.span) << c.exp;
    EXPECT_EQ(pass.PassExp.SectionCurExp, c.inside) << c.exp;
    EXPECT_EQ(RowOf(1).PassLevel, c.level);
  }
  // 1 -> 1 -> 2 -> 2 -> 3 -> 3: two changes, each written once.
  EXPECT_EQ(LevelLines(), 2);
  EXPECT_EQ(ServerManager::AuditLines().back().value, "Pass_A");

  // Going back to 150 puts the pass in level 2, whose end is 300. Buying a level therefore sets
  // the experience to 300 and does not add a fixed amount.
  RowOf(1).PassExp = 150;
  passes().UpdateLevel();
  passes().PurchaseLv("Pass_A");
  EXPECT_EQ(RowOf(1).PassExp, 300) << "a bought level ends the current one";
  EXPECT_EQ(pass.PassExp.CurLv, 3);
  // Experience stops at the last level's: no level is left beyond it.
  passes().UpdateMissionCount("Remodel_CookwareLv", 1000);
  EXPECT_EQ(RowOf(1).PassExp, 600);
  // Completing this mission would pay 50, but the experience already stands at the limit of 600,
  // so the payment adds nothing.
  passes().UpdateMissionCount("Watch_AD", 3);
  passes().CompleteMission("Watch_AD");
  EXPECT_EQ(RowOf(1).PassExp, 600);
}

TEST_F(PassProgressTest, ClaimsAreSavedAsTheirTextsAndTheDailyResetClearsOnlyMissions) {
  passes().Init();
  passes().UpdateMissionCount("Watch_AD", 3);
  // Completion is a separate step from reaching the target: it sets the flag and pays the
  // mission's 50 experience.
  passes().CompleteMission("Watch_AD");
  EXPECT_EQ(RowOf(1).PassExp, 50);
  EXPECT_EQ(RowOf(1).PassMissionState, "8/False@3/True@0/False");
  // Levels count from 1 and true selects the paid track, so this sets the first flag of PayOwned
  // and leaves the free track alone.
  passes().CompleteReward(1, true, "Pass_A");
  EXPECT_EQ(RowOf(1).PayOwned, "true/false/false");
  EXPECT_EQ(RowOf(1).FreeOwned, "false/false/false");
  passes().CompleteReward(9, false, "Pass_A");  // no such level
  passes().CompleteReward(1, false, "Pass_Z");  // no such pass
  EXPECT_EQ(RowOf(1).FreeOwned, "false/false/false");

  // The dump copy shows the claim; the live row does not.
  const auto copy = passes().GetUpdateDumpData(1, 1, false);
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0]->FreeOwned, "true/false/false");
  EXPECT_EQ(RowOf(1).FreeOwned, "false/false/false");

  // Before the opening lesson's line is cleared the reset does nothing.
  passes().ResetMission();
  EXPECT_EQ(RowOf(1).PassMissionState, "8/False@3/True@0/False");
  DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_07_Content_03")->Clear = true;
  passes().ResetMission();
  // Counts and completion flags are cleared, while the experience earned from them and the claimed
  // rewards are kept.
  EXPECT_EQ(RowOf(1).PassMissionState, "0/False@0/False@0/False");
  EXPECT_EQ(RowOf(1).PassExp, 50);
  EXPECT_EQ(RowOf(1).PayOwned, "true/false/false");
  EXPECT_FALSE(passes().PassMissionNotice);
}

TEST_F(PassProgressTest, RedDotsNeedLevelFourAndReachedRewards) {
  passes().Init();
  EXPECT_TRUE(passes().PassRewardNotice) << "level 1's rewards wait";
  EXPECT_TRUE(passes().UpdateTargetRewardNotice("Pass_B"));
  EXPECT_FALSE(passes().UpdateTargetRewardNotice("Pass_Z"));
  EXPECT_FALSE(passes().UpdateTargetMissionNotice("Pass_Z"));
  // The two letter cases are mixed on purpose here, and Init is called again because it reads the
  // texts into the manager.
  RowOf(1).FreeOwned = "True/false/false";
  RowOf(1).PayOwned = "true/false/false";
  RowOf(2).FreeOwned = RowOf(2).PayOwned = "true/false/false";
  passes().Init();
  EXPECT_FALSE(passes().PassRewardNotice) << "either letter case reads as claimed";

  // Two more sales bring the stored 8 to the target of 10, which lights the mission notice at
  // level 5.
  passes().UpdateMissionCount("SellFood", 2);
  EXPECT_TRUE(passes().PassMissionNotice);
  // Below level 4 the notices go out although the mission is still waiting, and the query for a
  // single pass follows the same rule.
  data().PlayerData()->Level = 3;
  passes().UpdateMissionNotice();
  passes().UpdateRewardNotice(std::nullopt);
  EXPECT_FALSE(passes().PassMissionNotice);
  EXPECT_FALSE(passes().UpdateTargetMissionNotice("Pass_A"));
}

TEST_F(PassProgressTest, AMissingRowOrShortTextsReadAsZeroAndAreWrittenBackWhole) {
  // The row holds one mission state where the model has three, one free flag and no paid flags.
  // The model decides the lengths, and Init fills the gaps with 0/False and false.
  data().Client_SeasonPassList = {Row(1, "4/True")};
  data().Client_SeasonPassList[0]->FreeOwned = "true";
  data().Client_SeasonPassList[0]->PayOwned = "";
  passes().Init();
  ASSERT_EQ(passes().FindPass("Pass_A")->PassMissionDataList.size(), 3u);
  EXPECT_EQ(Mission("Pass_A", "SellFood").Count, 4);
  EXPECT_TRUE(Mission("Pass_A", "SellFood").Complete);
  EXPECT_EQ(Mission("Pass_A", "Watch_AD").Count, 0);
  EXPECT_EQ(RowOf(1).PassMissionState, "4/True@0/False@0/False");
  EXPECT_EQ(RowOf(1).FreeOwned, "true/false/false");
  EXPECT_EQ(RowOf(1).PayOwned, "false/false/false");
  // Pass_B had no row: it gets one, written whole.
  ASSERT_NE(DataFinder::Pass().FindClientSeasonPassBy(2), nullptr);
  EXPECT_EQ(RowOf(2).PassMissionState, "0/False@0/False");
  EXPECT_EQ(RowOf(2).PassLevel, 1);
  // The report of 9 stops at the target of 5, which shows that the newly made row is updated like
  // a loaded one.
  passes().UpdateMissionCount("Get_Tip", 9);
  EXPECT_EQ(RowOf(2).PassMissionState, "0/False@5/False");

  // A malformed state leaves its mission out.
  data().Client_SeasonPassList[0]->PassMissionState = "x/True@1/False@0/False";
  passes().Init();
  EXPECT_EQ(passes().FindPass("Pass_A")->PassMissionDataList.size(), 2u);
}

}  // namespace
