// The level-up missions: the record's "/" texts, plain and accumulation counting, the toast steps,
// the highest level, and records shorter than their rows.
#include "missions/MissionTestFixture.h"

#include <string>
#include <vector>

namespace {

using testing_support::MissionTest;

// Drives the level-up missions through the mission hub and compares two views of the result: the
// live CurrentMissionList of the next level and the "/" texts in the stored records. Reports go in
// through Managers::Mission(), while claims go straight to CompleteMission. Init rebuilds the live
// list from the player's level and the records, so a test that edits either one has to call it
// before reading the list. Plain reports reach only the next level's missions; accumulations also
// reach the records of later levels.
class LevelUpMissionTest : public MissionTest {
 protected:
  static LevelUpMissionManager& LevelUp() { return Managers::LevelUpMission(); }
  // A missing name records a non-fatal failure and returns a static placeholder, so the calling
  // expression still has a valid object to read. The result refers to an element of
  // CurrentMissionList: look it up again after Init instead of keeping it.
  static LevelUpMissionData& Next(const char* name) {
    for (auto& m : LevelUp().CurrentMissionList)
      if (m.MissionName == name) return m;
    static LevelUpMissionData none;
    ADD_FAILURE() << "no next-level mission " << name;
    return none;
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const auto& m : LevelUp().CurrentMissionList) out.push_back(m.MissionName);
    return out;
  }
  // Sets the player's level and rebuilds the lists.
  static void AtLevel(int32_t level) {
    // The level has to be set before Init, which builds the list for the level after it: 1 gives
    // the missions of level 2.
    Player().Level = level;
    LevelUp().Init();
  }
};

TEST_F(LevelUpMissionTest, TheRecordTextsAreWrittenWithAClosingSlashAndReadInAnyCase) {
  // This order is also the slot order in the record texts, so Check_Profile is the first entry,
  // SellFood the second and Expansion the third. The later text comparisons depend on it.
  ASSERT_EQ(Names(), (std::vector<std::string>{"Check_Profile", "SellFood", "Expansion"}));
  Managers::Mission().ReceiveReport("Check_Profile", 1);
  EXPECT_EQ(LevelRecord(2)->CurrentCount, "1/0/0/");
  LevelUp().CompleteMission("Check_Profile");
  EXPECT_EQ(LevelRecord(2)->Complete, "True/False/False/");
  EXPECT_TRUE(SavedSinceLast("LevelUpMission"));

  struct Case {
    const char* counts;
    const char* flags;
  };
  // The same state in three spellings: as written by the manager, without the closing slash, and
  // in mixed case. All must read as count 1 with only the first mission claimed.
  const Case cases[] = {{"1/0/0/", "True/False/False/"}, {"1/0/0", "true/false/false"}, {"1/0/0", "TRUE/False/faLSe/"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    LevelRecord(2)->CurrentCount = c.counts;
    LevelRecord(2)->Complete = c.flags;
    LevelUp().Init();
    ASSERT_EQ(LevelUp().CurrentMissionList.size(), 3u);
    EXPECT_EQ(Next("Check_Profile").CurrentCount, 1);
    EXPECT_TRUE(Next("Check_Profile").Complete);
    EXPECT_FALSE(Next("SellFood").Complete);
    EXPECT_FALSE(Next("Expansion").Complete);
  }
}

TEST_F(LevelUpMissionTest, ShortOrMissingRecordsReadZeroAndFalseAndAreWrittenBackWhole) {
  struct Case {
    const char* name;
    bool removeRow;
    const char* counts;
    const char* flags;
  };
  const Case cases[] = {
      {"fewer entries", false, "4", "true"},
      {"empty texts", false, "", ""},
      {"unreadable entries", false, "x/4/", "maybe/"},
      {"no record row", true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Reloads the records for each case, because the loop body rewrites or removes the level 2
    // row.
    data().FirstDumpLoad();
    auto& records = data().Client_LevelUpMissionList;
    if (c.removeRow) {
      std::erase_if(records, [](const auto& r) { return r->Index == 1; });
    } else {
      LevelRecord(2)->CurrentCount = c.counts;
      LevelRecord(2)->Complete = c.flags;
    }
    AtLevel(1);
    ASSERT_EQ(LevelUp().CurrentMissionList.size(), 3u);
    EXPECT_FALSE(LevelUp().CheckLevelUpable());
    Managers::Mission().ReceiveReport("SellFood", 2);
    // The check is "at least 2" because the starting count differs by case: "x/4/" has a readable
    // 4 in the SellFood slot, while the other cases have nothing there.
    const std::string sold = Next("SellFood").CurrentCount >= 2 ? "ok" : "lost";
    EXPECT_EQ(sold, "ok");
    // In the case without a row, the report itself has to have created it again.
    ASSERT_NE(LevelRecord(2), nullptr);
    // Three slashes mean three entries, each closed by its own slash, however short the text was
    // before.
    EXPECT_EQ(std::count(LevelRecord(2)->CurrentCount.begin(), LevelRecord(2)->CurrentCount.end(), '/'), 3)
        << LevelRecord(2)->CurrentCount;
    LevelUp().CompleteMission("Expansion");
    // Expansion is the last slot, so its claim shows in the final five characters. A text shorter
    // than five would make substr throw instead of failing the comparison.
    EXPECT_EQ(LevelRecord(2)->Complete.substr(LevelRecord(2)->Complete.size() - 5), "True/") << LevelRecord(2)->Complete;
    EXPECT_EQ(std::count(LevelRecord(2)->Complete.begin(), LevelRecord(2)->Complete.end(), '/'), 3);
  }
}

TEST_F(LevelUpMissionTest, TheTopLevelHasNoNextMissionsAndLogsIt) {
  AtLevel(15);
  EXPECT_TRUE(LevelUp().IsMaxLevel);
  EXPECT_TRUE(LevelUp().CurrentMissionList.empty());
  EXPECT_FALSE(LevelUp().CheckLevelUpable());
  EXPECT_FALSE(LevelUp().CheckMissionCompletable());
  EXPECT_FLOAT_EQ(LevelUp().GetCompleteableFill(), 0.0f);
  EXPECT_EQ(engine::Debug::Count("!!! Max Level"), 1);
  // Running totals still count at every level.
  Managers::Mission().ReceiveReportAccumulation("Owned_Furniture", 2);
  EXPECT_EQ(LevelRecord(4)->CurrentCount, "0/0/2/");
  // There is no next level to take a plain report, so the amount 5 must not turn up in any level's
  // record.
  Managers::Mission().ReceiveReport("SellFood", 5);
  for (const auto& r : data().Client_LevelUpMissionList)
    EXPECT_EQ(r->CurrentCount.find('5'), std::string::npos) << r->Index << " " << r->CurrentCount;
}

TEST_F(LevelUpMissionTest, PlainReportsStayBetweenZeroAndTheTarget) {
  struct Case {
    int32_t start;
    int32_t report;
    int32_t count;
  };
  // The target is 10: 3 - 5 stops at 0, 3 + 4 gives 7, 8 + 5 stops at 10, and a report of 0 leaves
  // 10 alone.
  const Case cases[] = {{3, -5, 0}, {3, 4, 7}, {8, 5, 10}, {10, 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start * 100 + c.report);
    LevelRecord(2)->CurrentCount = "0/" + std::to_string(c.start) + "/0/";
    LevelUp().Init();
    Managers::Mission().ReceiveReport("SellFood", c.report);
    EXPECT_EQ(Next("SellFood").CurrentCount, c.count);
    EXPECT_EQ(LevelRecord(2)->CurrentCount, "0/" + std::to_string(c.count) + "/0/");
  }
}

TEST_F(LevelUpMissionTest, ToastStepsMoveAtHalfSeventyAndNinetyPercent) {
  struct Case {
    const char* name;
    std::vector<int> reports;
    std::vector<int> steps;  // MessageStep of the mission after each report
  };
  // Steps start at 1 and rise by at most one per report. In the steady case the counts run 4, 6,
  // 8, 9, 10 of 10: 6 passes half for step 2, 8 passes seventy percent for step 3, and the rest
  // stay there. The jump to 8 passes both marks but reaches only step 2 until the next report.
  const Case cases[] = {
      {"steady", {4, 2, 2, 1, 1}, {1, 2, 3, 3, 3}},
      {"a jump to 8 moves one step", {8, 1}, {2, 3}},
      {"a fall moves nothing", {-5, 6}, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelRecord(2)->CurrentCount = "0/0/0/";
    // Emptying the list before Init leaves no earlier entry from which a MessageStep could carry
    // over into this case.
    LevelUp().CurrentMissionList.clear();
    LevelUp().Init();
    for (std::size_t i = 0; i < c.reports.size(); ++i) {
      Managers::Mission().ReceiveReport("SellFood", c.reports[i]);
      EXPECT_EQ(Next("SellFood").MessageStep, c.steps[i]) << "after report " << i;
    }
    EXPECT_EQ(LevelUp().GetMissionMessageStep().size(), 3u);
  }
}

TEST_F(LevelUpMissionTest, AccumulationsAddOrSetAcrossEveryLevel) {
  AtLevel(3);  // next level 4: SellFood/Cookware_FishGrill_Level/Owned_Furniture
  MissionManager& hub = Managers::Mission();
  hub.ReceiveReportAccumulation("Owned_Furniture", 1);
  EXPECT_EQ(Next("Owned_Furniture").CurrentCount, 1);
  EXPECT_EQ(LevelRecord(6)->CurrentCount, "0/1/0/");
  // With true the value replaces the total: 1 becomes 4, where adding would give 5.
  hub.ReceiveReportAccumulation("Owned_Furniture", 4, true);
  EXPECT_EQ(Next("Owned_Furniture").CurrentCount, 4);
  // Each level caps the same total at its own target, so 40 is stored as 5 for level 4 and as 10
  // for level 6.
  hub.ReceiveReportAccumulation("Owned_Furniture", 40, true);
  EXPECT_EQ(Next("Owned_Furniture").CurrentCount, 5) << "capped at the target";
  EXPECT_EQ(LevelRecord(6)->CurrentCount, "0/10/0/");
  hub.ReceiveReportAccumulation("Owned_Furniture", -999999);
  EXPECT_EQ(Next("Owned_Furniture").CurrentCount, 0);
  EXPECT_EQ(LevelRecord(6)->CurrentCount, "0/0/0/");

  // A station upgrade goes out as an accumulation and as a plain report: the next level's mission
  // counts both, a later level's (level 8: SellFood/Cookware_Kalguksu_Level/...) the accumulation.
  hub.ReceiveReportAccumulation("Cookware_FishGrill_Level", 1);
  hub.ReceiveReport("Cookware_FishGrill_Level", 1);
  EXPECT_EQ(Next("Cookware_FishGrill_Level").CurrentCount, 2);
  hub.ReceiveReportAccumulation("Cookware_Kalguksu_Level", 1);
  hub.ReceiveReport("Cookware_Kalguksu_Level", 1);
  EXPECT_EQ(LevelRecord(8)->CurrentCount, "0/1/0/0/0/");
}

TEST_F(LevelUpMissionTest, ExpansionMissionsFollowTheTownsAreasEvenAboveTheirTarget) {
  // Four areas mean three expansions, and this count replaces the mission's own even where the
  // target is lower, unlike the capped totals.
  Player().MainExpansionCount = 4;
  // Any accumulation that matches a mission brings every "Expansion" mission to the areas - 1.
  Managers::Mission().ReceiveReportAccumulation("Owned_Furniture", 1);
  EXPECT_EQ(Next("Expansion").CurrentCount, 3);
  EXPECT_EQ(LevelRecord(2)->CurrentCount, "0/0/3/");
  EXPECT_EQ(LevelRecord(6)->CurrentCount, "0/1/3/");
  EXPECT_TRUE(engine::Debug::Contains("!!! Expansion Change Count 3"));
  // A total that names no mission changes nothing.
  Player().MainExpansionCount = 6;
  // Empties the list of saves so that the check below sees only what the next report causes. Six
  // areas would give 5, so a count still at 3 shows that the refresh did not run.
  OxtelService::DumpLists.clear();
  Managers::Mission().ReceiveReportAccumulation("No_Such_Total", 1);
  EXPECT_EQ(Next("Expansion").CurrentCount, 3);
  EXPECT_FALSE(SavedSinceLast("LevelUpMission"));
}

TEST_F(LevelUpMissionTest, ClaimingEveryMissionMakesTheLevelUpReady) {
  EXPECT_FALSE(LevelUp().CheckMissionCompletable());
  Managers::Mission().ReceiveReport("Check_Profile", 1);
  EXPECT_TRUE(LevelUp().CheckMissionCompletable());
  EXPECT_FLOAT_EQ(LevelUp().GetCompleteableFill(), 1.0f / 3.0f);
  // SellFood and Expansion are claimed here with counts of 0: CompleteMission sets the flag
  // without testing the count, and CheckLevelUpable goes by the flags alone.
  for (const char* name : {"Check_Profile", "SellFood", "Expansion"}) LevelUp().CompleteMission(name);
  EXPECT_TRUE(LevelUp().CheckLevelUpable());
  EXPECT_EQ(LevelRecord(2)->Complete, "True/True/True/");
  // The claims survive a rebuild.
  LevelUp().Init();
  EXPECT_TRUE(LevelUp().CheckLevelUpable());
}

}  // namespace
