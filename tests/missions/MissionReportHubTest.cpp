// The mission report hub: the tutorial gate, the receivers of plain and accumulation reports,
// the present values of missions read from the player state, and the scene clear.
#include "missions/MissionTestFixture.h"

#include <string>
#include <utility>
#include <vector>

#include "data/handlers/LibraryDataHandler.h"
#include "engine/math/BigNumber.h"
#include "missions/levelup/UI_LevelUpMissionMessage.h"
#include "state/GameManager.h"
#include "state/MoneyType.h"
#include "state/records/Json_Client_Achievement.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Resident.h"

namespace {

using testing_support::MissionTest;

// Sends reports into the mission hub and checks which receivers take them: daily rows, level-up
// missions, achievements, the toast and the hub's own events. SetUp subscribes two recorders, and
// the tests compare what they collected with the records and with the kinds saved. Plain reports
// stop at the tutorial gate while accumulation reports pass it, so the tests switch IsTutorial
// themselves. TearDown undoes both the subscriptions and that switch.
class MissionReportHubTest : public MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    MissionManager& hub = Managers::Mission();
    // Handlers are registered under this fixture's address, which is the key TearDown removes them
    // by.
    hub.eMissionProgressReported.Add(this, [this](std::string key, int32_t count) {
      progress.emplace_back(std::move(key), count);
    });
    hub.eMissionReported.Add(this, [this] { ++reported; });
  }
  // The hub is shared and outlives the fixture, while the handlers point into it. They must go
  // before the fixture does, or a later report would call into a dead object.
  void TearDown() override {
    Managers::Mission().eMissionProgressReported.RemoveAllOf(this);
    Managers::Mission().eMissionReported.RemoveAllOf(this);
    Managers::Tutorial().IsTutorial = false;
    MissionTest::TearDown();
  }
  // A missing record gives -1, so it cannot be mistaken for a count of 0.
  static int32_t Achievement(const char* key) {
    auto record = DataFinder::Library().FindClientAchievementBy(key);
    return record ? record->CurrentCount : -1;
  }
  // The result refers into CurrentMissionList and must not be kept across a rebuild of that list.
  // The static fallback gives a failed lookup something valid to refer to.
  static const LevelUpMissionData& NextLevel(const char* name) {
    for (const auto& m : Managers::LevelUpMission().CurrentMissionList)
      if (m.MissionName == name) return m;
    static LevelUpMissionData none;
    ADD_FAILURE() << "no next-level mission " << name;
    return none;
  }

  // Kept in order of arrival, so back() is the latest report.
  std::vector<std::pair<std::string, int32_t>> progress;
  int reported = 0;
};

TEST_F(MissionReportHubTest, SalesCountEverywhereAndSaveTheDailyRecordOnEveryReport) {
  auto* go = engine::GameObject::Create("UI_LevelUpMissionMessage");
  auto* toast = go->AddComponent<UI_LevelUpMissionMessage>();
  auto sellFood = Row(101);
  ASSERT_EQ(sellFood->State, State(MissionState::Running));
  struct Step {
    int count;
    int dailyCount;
    bool toastShowsTheNewCount;
  };
  // A toast starts at 6 (50 %), then 8 (70 %), 9 and 10 (90 % and above): the shown toast of
  // the same mission takes each rise.
  const Step steps[] = {{4, 4, false}, {2, 6, true}, {2, 8, true}, {1, 9, true}, {1, 10, true}};
  int total = 0;
  for (const Step& s : steps) {
    total += s.count;
    SCOPED_TRACE(total);
    Managers::Mission().ReceiveReport("SellFood", s.count);
    EXPECT_EQ(sellFood->CurrentCount, s.dailyCount);
    // The check also forgets the save, so every pass has to produce its own.
    EXPECT_TRUE(SavedSinceLast("DailyMission"));
    EXPECT_EQ(NextLevel("SellFood").CurrentCount, total);
    // No frame runs inside the loop, so the toast that opens at 6 is still on screen for the later
    // rises.
    EXPECT_EQ(toast->IsShowing(), s.toastShowsTheNewCount);
    if (s.toastShowsTheNewCount) {
      EXPECT_EQ(toast->_curMessage.targetValue, total);
    }
    // The event carries the size of this report, not the running total: the last one is 1, not 10.
    EXPECT_EQ(progress.back(), (std::pair<std::string, int32_t>{"SellFood", s.count}));
  }
  EXPECT_EQ(sellFood->State, State(MissionState::Complatable));
  EXPECT_EQ(Achievement("SellFood"), 10);
  EXPECT_EQ(reported, 5);
  // One slot per mission of level 2, in the order Check_Profile, SellFood, Expansion, with a slash
  // after the last slot too.
  EXPECT_EQ(LevelRecord(2)->CurrentCount, "0/10/0/");
}

TEST_F(MissionReportHubTest, APlainReportDuringATutorialChangesAndSavesNothing) {
  Managers::Tutorial().IsTutorial = true;
  auto sellFood = Row(101);
  // The same five reports that complete the mission in the test above, here without any effect.
  for (int count : {4, 2, 2, 1, 1}) Managers::Mission().ReceiveReport("SellFood", count);
  EXPECT_EQ(sellFood->CurrentCount, 0);
  EXPECT_EQ(NextLevel("SellFood").CurrentCount, 0);
  EXPECT_EQ(Achievement("SellFood"), 0);
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(reported, 0);
  // Empty as a whole, so no kind of record was saved, not just the daily one.
  EXPECT_TRUE(OxtelService::DumpLists.empty());

  // A sender that passes the gate is counted.
  Managers::Mission().ReceiveReport("SellFood", 3, true);
  EXPECT_EQ(sellFood->CurrentCount, 3);
  EXPECT_EQ(reported, 1);
}

TEST_F(MissionReportHubTest, AnAccumulationDuringATutorialAppliesInFull) {
  Managers::Tutorial().IsTutorial = true;
  Managers::Mission().ReceiveReportAccumulation("Owned_Furniture", 3);
  EXPECT_EQ(Achievement("Owned_Furniture"), 3);
  // Both levels with an "Owned_Furniture" mission count it.
  EXPECT_EQ(LevelRecord(4)->CurrentCount, "0/0/3/");
  EXPECT_EQ(LevelRecord(6)->CurrentCount, "0/3/0/");
  // The progress event goes out with 0 although 3 were added, so a listener cannot read the amount
  // from it.
  EXPECT_EQ(progress, (std::vector<std::pair<std::string, int32_t>>{{"Owned_Furniture", 0}}));
  EXPECT_EQ(reported, 0) << "the accumulation road raises no plain report";
  EXPECT_FALSE(SavedSinceLast("DailyMission")) << "daily missions take no running totals";
  EXPECT_TRUE(SavedSinceLast("LevelUpMission"));
}

TEST_F(MissionReportHubTest, AZeroCountChangesNoCounterButSavesAndRaises) {
  for (const char* key : {"Resident_Live", "Play_Level"}) {
    SCOPED_TRACE(key);
    progress.clear();
    reported = 0;
    Managers::Mission().ReceiveReport(key, 0);
    EXPECT_TRUE(SavedSinceLast("DailyMission"));
    EXPECT_EQ(progress, (std::vector<std::pair<std::string, int32_t>>{{key, 0}}));
    EXPECT_EQ(reported, 1);
  }
  // A key no row names changes nothing but saves the daily record all the same.
  const std::vector<int32_t> before = [] {
    std::vector<int32_t> counts;
    for (const auto& m : Managers::Data().Client_DailyMissionList) counts.push_back(m->CurrentCount);
    return counts;
  }();
  Managers::Mission().ReceiveReport("No_Such_Key", 5);
  EXPECT_TRUE(SavedSinceLast("DailyMission"));
  EXPECT_FALSE(SavedSinceLast("LevelUpMission"));
  EXPECT_FALSE(SavedSinceLast("Achievement"));
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(Managers::Data().Client_DailyMissionList[i]->CurrentCount, before[i]);
}

// Large amounts are cut before they are reported: a gain of 25,000,000 arrives as 10,000,000 and a
// spend of 2,000,000 as 1,000,000, while 1234 passes unchanged.
TEST_F(MissionReportHubTest, CurrencyReportsAreCappedBySize) {
  struct Case {
    bool gain;
    int64_t amount;
    const char* key;
    int32_t reported;
  };
  const Case cases[] = {
      {true, 25'000'000, "Get_Coin", 10'000'000},
      {true, 1234, "Get_Coin", 1234},
      {false, 2'000'000, "Use_Coin", 1'000'000},
  };
  GameManager& game = Managers::Game();
  // Gives the purse enough for the spending case. The report it raises is cleared before the first
  // comparison.
  game.GainMoney(MoneyType::Coin, engine::BigNumber(int64_t{50'000'000}), "Test", nullptr, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    progress.clear();
    if (c.gain) game.GainMoney(MoneyType::Coin, engine::BigNumber(c.amount), "Test", nullptr, false);
    else game.UseMoney(MoneyType::Coin, engine::BigNumber(c.amount), "Test");
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), (std::pair<std::string, int32_t>{c.key, c.reported}));
  }
}

TEST_F(MissionReportHubTest, PresentValuesComeFromThePlayerState) {
  Player().Level = 4;
  Player().MainExpansionCount = 1;
  auto mortar = DataFinder::Cookware().FindClientCookwareBy("Cookware_Mortar");
  ASSERT_NE(mortar, nullptr);
  mortar->CookwareLv = 7;
  // Counted from the records, so the expectation holds whatever residents the sample tables start
  // with.
  int32_t living = 0;
  for (const auto& resident : data().Client_ResidentList)
    if (resident && resident->Status == static_cast<int32_t>(ResidentStatus::InResidence)) ++living;
  const MissionManager& hub = Managers::Mission();
  struct Case {
    const char* key;
    int32_t expected;
  };
  const Case cases[] = {
      {"Play_Level", 4},
      {"Expansion", 0},  // only the starting area
      {"Cookware_Mortar_Level", 7},
      {"Resident_Live", living},
      {"Owned_Furniture", DataFinder::Furniture().CountOwnedFurniture()},
      {"Owned_Custom", DataFinder::Customize().CountOwnedCostume()},
      {"SellFood", 5},               // any other key: current plus the addition
      {"Cookware_Mortar_Open", 5},   // not a level key
  };
  // With a current value of 3 and an addition of 2, a key without a state of its own gives 5. The
  // keys read from the player state ignore both numbers.
  for (const Case& c : cases) EXPECT_EQ(hub.GetMissionCurrentValue(c.key, 3, 2), c.expected) << c.key;
  Player().MainExpansionCount = 3;
  // The starting area is not counted, so an expansion count of 3 gives 2.
  EXPECT_EQ(hub.GetMissionCurrentValue("Expansion", 0, 0), 2);
  EXPECT_EQ(MissionManager::GetCookwareLevel("Cookware_Mortar"), 7);
  // An unknown cookware has level 0.
  EXPECT_EQ(MissionManager::GetCookwareLevel("Cookware_Nowhere"), 0);
}

TEST_F(MissionReportHubTest, TheSceneClearDropsEverySubscriber) {
  MissionManager& hub = Managers::Mission();
  // These two events have no subscriber yet, while SetUp filled the other two. Without a handler
  // here the checks below would pass even if Clear skipped them.
  hub.eComplatable.Add(this, [] {});
  hub.eComplete.Add(this, [] {});
  hub.Clear();
  EXPECT_FALSE(hub.eMissionProgressReported.HasHandlers());
  EXPECT_FALSE(hub.eMissionReported.HasHandlers());
  EXPECT_FALSE(hub.eComplatable.HasHandlers());
  EXPECT_FALSE(hub.eComplete.HasHandlers());
}

}  // namespace
