// A station's decoration ladder in the town: a waiting step ticks once a second until its target,
// a level step reads the station's level, clearing steps unlocks the decoration groups in order
// and reports them, and a ladder of ten steps completes past its tenth.
#include "restaurant/StationSceneFixture.h"

#include <algorithm>

#include "support/AccumulationProbe.h"

#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/stations/DecoMission.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareDeco.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_CookwareDecoMission.h"

namespace {

using testing_support::AccumulationProbe;
using testing_support::StationSceneTest;

class DecoMissionTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    SetFound({"Cookware_Cauldron"});
  }
  static std::shared_ptr<Json_Client_CookwareDecoMission> Ladder() {
    return DataFinder::Mission().FindClientCookwareDecoMissionBy("Cookware_Cauldron");
  }
  static DecoMission* Deco() { return Area("Cookware_Cauldron")->CurrentDecoMission(); }
  int Reported(const std::string& entry) const { return static_cast<int>(std::count(reports.begin(), reports.end(), entry)); }
  // Which decoration groups are unlocked, in order.
  static std::vector<bool> Unlocked() {
    std::vector<bool> out;
    for (const auto& group : Deco()->DecoGroups()) out.push_back(!group.empty() && group.front()->IsUnlock());
    return out;
  }
};

TEST_F(DecoMissionTest, TheGroupsAreTheChildNamesBeforeTheDashInOrder) {
  LoadTown();
  const auto& groups = Deco()->DecoGroups();
  ASSERT_EQ(groups.size(), 10u) << "one group a step";
  EXPECT_EQ(groups[0].size(), 2u);  // Table-1, Table-2
  EXPECT_EQ(groups[0][1]->gameObject()->name(), "Table-2");
  EXPECT_EQ(groups[1].size(), 1u);  // Sign
  EXPECT_EQ(groups[2][0]->gameObject()->name(), "Lamp-1");
  EXPECT_EQ(Unlocked(), std::vector<bool>(10, false));
}

TEST_F(DecoMissionTest, AWaitingStepTicksOnceASecondUntilItsTargetThenUnlocksTheNextGroup) {
  Ladder()->CurMission = "Mission_04";  // "Wait_Time/60"
  Ladder()->CurCount = 20;
  AccumulationProbe collected("Cookware_Deco_Cauldron", 9901);
  AccumulationProbe cleared("Cookware_Cauldron_Deco", 9902);
  LoadTown();
  EXPECT_EQ(Deco()->CurMissionName, "Wait_Time");
  EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
  // The station check run again keeps one waiting routine.
  Managers::Cookware().CheckMission();
  Managers::Cookware().CheckMission();
  RunFor(10.2);
  EXPECT_EQ(Reported("Wait_Time:1"), 10);
  EXPECT_EQ(Ladder()->CurCount, 30) << "every tick is saved";
  // A tutorial drops the ticks: the count stays.
  Managers::Tutorial().IsTutorial = true;
  RunFor(3);
  EXPECT_EQ(Ladder()->CurCount, 30);
  Managers::Tutorial().IsTutorial = false;
  EXPECT_EQ(collected.Last(), AccumulationProbe::kNothing);
  RunFor(30);
  EXPECT_EQ(Ladder()->CurMission, "Mission_05");
  EXPECT_EQ(Ladder()->CurCount, 0);
  EXPECT_EQ(collected.Last(), 1);
  EXPECT_EQ(cleared.Last(), 4);
  EXPECT_EQ(Deco()->CurMissionName, "Owned_Furniture");
  EXPECT_FALSE(Deco()->IsWaiting());
  EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
  const int ticks = Reported("Wait_Time:1");
  RunFor(5);
  EXPECT_EQ(Reported("Wait_Time:1"), ticks) << "the next step does not wait";
}

TEST_F(DecoMissionTest, ALevelStepReadsTheStationsLevelAndTheNextReportMovesItOn) {
  Ladder()->CurMission = "Mission_06";  // "Cookware_Cauldron_Level/10"
  DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron")->CookwareLv = 12;
  LoadTown();
  EXPECT_EQ(Deco()->CurProgressCount, 12);
  EXPECT_EQ(Deco()->CurSuccessCount, 10);
  EXPECT_TRUE(Deco()->IsCompletable());
  EXPECT_EQ(Ladder()->CurMission, "Mission_06") << "a step met at its start waits for a report";
  Managers::Mission().ReceiveReport("Get_Tip", 1);
  EXPECT_EQ(Ladder()->CurMission, "Mission_06") << "another key changes nothing";
  Managers::Mission().ReceiveReport("Cookware_Cauldron_Level", 1);
  EXPECT_EQ(Ladder()->CurMission, "Mission_07");
  EXPECT_EQ(Deco()->CurMissionName, "Visit_NomalGuest");
}

TEST_F(DecoMissionTest, TheTenthStepCompletesTheLadderOnceAndUnlocksEveryGroup) {
  Ladder()->CurMission = "Mission_10";  // "Catching_Enemy/2"
  LoadTown();
  DecoMission* deco = Deco();
  int completions = 0;
  deco->eCompleted = [&] { ++completions; };
  deco->EnableArrow();
  for (const auto& group : deco->DecoGroups())
    for (const auto& d : group) EXPECT_FALSE(d->IsSelected()) << "the last step shows no arrow";
  Managers::Mission().ReceiveReport("Catching_Enemy", 5);
  EXPECT_EQ(Ladder()->CurMission, "Mission_11");
  EXPECT_TRUE(Ladder()->IsFound);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(deco->eCompleted);
  EXPECT_EQ(Unlocked(), std::vector<bool>(10, true));
  Managers::Mission().ReceiveReport("Catching_Enemy", 5);
  EXPECT_EQ(Ladder()->CurMission, "Mission_11") << "a cleared ladder counts nothing";
  // A later lock pass leaves the cleared station's decorations alone.
  deco->NextMission();
  EXPECT_EQ(Unlocked(), std::vector<bool>(10, true));
}

TEST_F(DecoMissionTest, TheArrowPointsAtTheGroupTheRunningStepUnlocks) {
  Ladder()->CurMission = "Mission_03";
  LoadTown();
  Deco()->EnableArrow();
  const auto& groups = Deco()->DecoGroups();
  EXPECT_TRUE(groups[2][0]->IsSelected());
  EXPECT_FALSE(groups[2][1]->IsSelected());
  EXPECT_FALSE(groups[1][0]->IsSelected());
  Deco()->DisableArrow();
  EXPECT_FALSE(groups[2][0]->IsSelected());
}

}  // namespace
