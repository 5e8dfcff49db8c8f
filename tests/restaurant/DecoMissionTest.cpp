// A station's missions in the town: a waiting step ticks once a second until its target, a level
// step reads the station's level, clearing steps unlocks the decoration groups in order and reports
// them, a ladder of ten steps completes past its tenth, and opening the brick oven offers the
// starter packages.
#include "restaurant/StationSceneFixture.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "support/AccumulationProbe.h"
#include "support/SoundProbe.h"

#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "data/handlers/ShopDataHandler.h"
#include "missions/stations/CookwareMission.h"
#include "missions/stations/DecoMission.h"
#include "missions/stations/RecipeMission.h"
#include "core/SceneManagerEx.h"
#include "server/PlayerLogic.h"
#include "server/ServerManager.h"
#include "state/records/Json_Client_ShopPackage.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/stations/CookwareDeco.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_CookwareDecoMission.h"

namespace {

using testing_support::AccumulationProbe;
using testing_support::StationSceneTest;

// Starts with the cauldron as the found station. Tests adjust the saved ladder first and load the
// town afterwards, because the mission takes its step, progress and unlocked groups from that
// record while loading.
class DecoMissionTest : public StationSceneTest {
 protected:
  void SetUp() override {
    StationSceneTest::SetUp();
    SetFound({"Cookware_Cauldron"});
  }
  // The saved ladder record itself, not a copy. It can be changed before the town is loaded and
  // shows the progress the mission writes back.
  static std::shared_ptr<Json_Client_CookwareDecoMission> Ladder() {
    return DataFinder::Mission().FindClientCookwareDecoMissionBy("Cookware_Cauldron");
  }
  // Looks the mission up anew on each call through the station's area, so call it after LoadTown.
  static DecoMission* Deco() { return Area("Cookware_Cauldron")->CurrentDecoMission(); }
  // Compares whole entries of the form "key:amount", so "Wait_Time:1" does not also count a report
  // such as "Wait_Time:10".
  int Reported(const std::string& entry) const { return static_cast<int>(std::count(reports.begin(), reports.end(), entry)); }
  // Which decoration groups are unlocked, in order.
  static std::vector<bool> Unlocked() {
    std::vector<bool> out;
    // The first decoration speaks for its whole group, and an empty group reads as locked.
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
  // A ladder on step n has n - 1 groups unlocked, so a fresh one on step 1 has none.
  EXPECT_EQ(Unlocked(), std::vector<bool>(10, false));
}

TEST_F(DecoMissionTest, AWaitingStepTicksOnceASecondUntilItsTargetThenUnlocksTheNextGroup) {
  Ladder()->CurMission = "Mission_04";  // "Wait_Time/60"
  // Starting at 20 of 60 leaves 40 ticks to go. The test spends 10 of them before the tutorial and
  // the remaining 30 after it.
  Ladder()->CurCount = 20;
  AccumulationProbe collected("Cookware_Deco_Cauldron", 9901);
  AccumulationProbe cleared("Cookware_Cauldron_Deco", 9902);
  LoadTown();
  EXPECT_EQ(Deco()->CurMissionName, "Wait_Time");
  // Step 4 is running, so the groups of steps 1 to 3 are open. The extra parentheses keep the
  // macro from splitting the braced list at its commas.
  EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
  // The station check run again keeps one waiting routine.
  Managers::Cookware().CheckMission();
  // If each check started a routine of its own, three would now be running, and the 10.2 seconds
  // below would bring about 30 reports instead of 10.
  Managers::Cookware().CheckMission();
  // The extra 0.2 keeps the end of the run clear of the tenth tick, so rounding in the frame times
  // cannot drop it.
  RunFor(10.2);
  EXPECT_EQ(Reported("Wait_Time:1"), 10);
  EXPECT_EQ(Ladder()->CurCount, 30) << "every tick is saved";
  // A tutorial drops the ticks: the count stays.
  Managers::Tutorial().IsTutorial = true;
  RunFor(3);
  EXPECT_EQ(Ladder()->CurCount, 30);
  Managers::Tutorial().IsTutorial = false;
  EXPECT_EQ(collected.Last(), AccumulationProbe::kNothing);
  // The count goes from 30 to the target of 60, which clears step 4. The count then starts again
  // at 0 for step 5, and the fourth group opens.
  RunFor(30);
  EXPECT_EQ(Ladder()->CurMission, "Mission_05");
  EXPECT_EQ(Ladder()->CurCount, 0);
  EXPECT_EQ(collected.Last(), 1);
  EXPECT_EQ(cleared.Last(), 4);
  EXPECT_EQ(Deco()->CurMissionName, "Owned_Furniture");
  EXPECT_FALSE(Deco()->IsWaiting());
  EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, true, true, false, false, false, false, false, false}));
  // Takes the number of ticks so far instead of a fixed figure, since the check is about no
  // further ticks arriving once the waiting step is over.
  const int ticks = Reported("Wait_Time:1");
  RunFor(5);
  EXPECT_EQ(Reported("Wait_Time:1"), ticks) << "the next step does not wait";
}

TEST_F(DecoMissionTest, ALevelStepReadsTheStationsLevelAndTheNextReportMovesItOn) {
  Ladder()->CurMission = "Mission_06";  // "Cookware_Cauldron_Level/10"
  // Level 12 is already past the target of 10. Progress on this step comes from the station's
  // level and not from the ladder's saved count.
  DataFinder::Cookware().FindClientCookwareBy("Cookware_Cauldron")->CookwareLv = 12;
  LoadTown();
  EXPECT_EQ(Deco()->CurProgressCount, 12);
  EXPECT_EQ(Deco()->CurSuccessCount, 10);
  EXPECT_TRUE(Deco()->IsCompletable());
  EXPECT_EQ(Ladder()->CurMission, "Mission_06") << "a step met at its start waits for a report";
  Managers::Mission().ReceiveReport("Get_Tip", 1);
  EXPECT_EQ(Ladder()->CurMission, "Mission_06") << "another key changes nothing";
  // The matching key makes the mission look at its progress again. The amount of 1 would not reach
  // the target by itself; the level of 12 does.
  Managers::Mission().ReceiveReport("Cookware_Cauldron_Level", 1);
  EXPECT_EQ(Ladder()->CurMission, "Mission_07");
  EXPECT_EQ(Deco()->CurMissionName, "Visit_NomalGuest");
}

TEST_F(DecoMissionTest, TheTenthStepCompletesTheLadderOnceAndUnlocksEveryGroup) {
  Ladder()->CurMission = "Mission_10";  // "Catching_Enemy/2"
  LoadTown();
  DecoMission* deco = Deco();
  int completions = 0;
  // The callback refers to a local counter. The mission drops it after raising it, as checked
  // below, so a second completion cannot raise it again.
  deco->eCompleted = [&] { ++completions; };
  deco->EnableArrow();
  for (const auto& group : deco->DecoGroups())
    for (const auto& d : group) EXPECT_FALSE(d->IsSelected()) << "the last step shows no arrow";
  // A report of 5 overshoots the target of 2 and still clears just this step. "Mission_11" has no
  // step behind it; it marks the ladder as finished, together with IsFound.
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
  // Step 3 unlocks the group at index 2, as groups count from 0. The arrow goes to the first
  // decoration of that group, and its second one stays unselected.
  EXPECT_TRUE(groups[2][0]->IsSelected());
  EXPECT_FALSE(groups[2][1]->IsSelected());
  EXPECT_FALSE(groups[1][0]->IsSelected());
  Deco()->DisableArrow();
  EXPECT_FALSE(groups[2][0]->IsSelected());
}

TEST_F(DecoMissionTest, OpeningTheBrickOvenOffersTheStarterPackageThenTheDailyRecipePackage) {
  SetFound({"Cookware_FishGrill"});
  LoadTown();
  RecipeMission* spot = Area("Cookware_BrickOven")->GetRecipeMission();
  ASSERT_NE(spot, nullptr);
  ASSERT_TRUE(spot->IsRunningMission()) << "the first closed station's opening runs";
  // Completes the opening directly instead of playing it through. The frames after it give the
  // unlock and the offer time to happen.
  spot->CompleteMission();
  RunFrames(3);
  EXPECT_TRUE(DataFinder::Cookware().FindClientCookwareBy("Cookware_BrickOven")->IsFound);
  const auto& audit = ServerManager::AuditLines();
  // Searches all audit lines, so other entries and their order do not matter. The data text has to
  // contain "Open_Cookware" but may hold more.
  EXPECT_TRUE(std::any_of(audit.begin(), audit.end(), [](const auto& line) {
    return line.type == "cookware_open" && line.value == "Cookware_BrickOven" && line.data.find("Open_Cookware") != std::string::npos;
  }));
  StandInPopup* offer = StandInPopup::Find("IAPOpen");
  ASSERT_NE(offer, nullptr);
  ASSERT_EQ(offer->initCalls.size(), 1u);
  // The types must match what the sender passed to the popup's init: the package index and a
  // callback for when the popup closes. The argument 0 picks the first init call.
  const auto [starter, whenClosed] = offer->InitArgs<int32_t, std::function<void()>>(0);
  EXPECT_EQ(starter, 1001);
  ASSERT_TRUE(whenClosed);
  offer->Close();
  RunFor(1);
  // The test runs the callback itself after closing the popup. That call brings the second offer,
  // so the popup ends with exactly two init calls, first 1001 and then 2013.
  whenClosed();
  RunFrames(3);
  ASSERT_EQ(offer->initCalls.size(), 2u);
  EXPECT_EQ(std::get<0>((offer->InitArgs<int32_t, std::function<void()>>(1))), 2013);
  EXPECT_FALSE(spot->IsActivated());
}

TEST_F(DecoMissionTest, ATapOnTheOpeningSpotBouncesItWithTheButtonSound) {
  SetFound({"Cookware_FishGrill"});
  LoadTown();
  Managers::Tutorial().IsTutorial = false;
  testing_support::EnsureAudio();
  RecipeMission* spot = Area("Cookware_BrickOven")->GetRecipeMission();
  ASSERT_TRUE(spot->IsRunningMission());
  // A copy of the scale from before the tap, which the later checks need as the resting value.
  const engine::Vector3 rest = spot->transform().localScale();
  spot->Selected();
  EXPECT_EQ(testing_support::SoundsPlaying("Effect_Button"), 1);
  RunFrames(2);
  EXPECT_NE(spot->transform().localScale().x, rest.x) << "the punch swings the scale";
  EXPECT_NE(spot->transform().localScale().y, rest.y);
  EXPECT_FLOAT_EQ(spot->transform().localScale().z, rest.z);
  // A second tap mid-bounce starts over from the resting scale.
  spot->Selected();
  RunFor(0.3);
  EXPECT_FLOAT_EQ(spot->transform().localScale().x, rest.x);
  EXPECT_FLOAT_EQ(spot->transform().localScale().y, rest.y);
}

// The calls go through the Mission base, where the ladder operations exist for all kinds. A kind
// without a ladder throws logic_error instead of quietly doing nothing, so a wrong call shows at
// once.
TEST_F(DecoMissionTest, TheOneStepOpeningAndTheThirdMissionKindRefuseTheLadderOperations) {
  LoadTown();
  RecipeMission* spot = Area("Cookware_BrickOven")->GetRecipeMission();
  ASSERT_NE(spot, nullptr);
  Mission& opening = *spot;
  EXPECT_THROW(opening.NextMission(), std::logic_error);
  EXPECT_THROW(opening.UpdateMission("Wait_Time", 1), std::logic_error);
  EXPECT_THROW((void)opening.GetCurrentMissionNum(), std::logic_error);
  EXPECT_THROW((void)opening.GetLastMissionNum(), std::logic_error);
  EXPECT_EQ(opening.GetTitleName(), "Recipe Mission");

  // This kind sits on a bare object and refuses even its title and its start, whereas the opening
  // spot has a title and can run.
  CookwareMission* third = engine::GameObject::Create("CookwareMission")->AddComponent<CookwareMission>();
  Mission& other = *third;
  EXPECT_THROW((void)other.GetTitleName(), std::logic_error);
  EXPECT_THROW(other.StartMission(), std::logic_error);
  EXPECT_THROW(other.NextMission(), std::logic_error);
  EXPECT_THROW(other.UpdateMission("Wait_Time", 1), std::logic_error);
  EXPECT_THROW((void)other.CurMissionNum(), std::logic_error);
  EXPECT_THROW((void)other.LastMissionNum(), std::logic_error);
}

TEST_F(DecoMissionTest, TheStarterOfferShowsOnlyWhileItWasNeverShownAndCanBeBought) {
  SetFound({"Cookware_FishGrill"});
  // State 1 rules the package out, so opening the brick oven stays silent although it is the
  // station that triggers the offer.
  DataFinder::Shop().FindClientShopPackageBy(1001)->State = 1;
  LoadTown();
  Area("Cookware_BrickOven")->GetRecipeMission()->CompleteMission();
  RunFrames(3);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("IAPOpen"));
  // Another station's opening offers nothing.
  DataFinder::Shop().FindClientShopPackageBy(1001)->State = 0;
  Area("Cookware_Kalguksu")->GetRecipeMission()->CompleteMission();
  RunFrames(3);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("IAPOpen"));
}

TEST_F(DecoMissionTest, InAVisitedTownTheLadderShowsItsDecorationsAndCountsNothing) {
  // The visited player's cauldron is open, its ladder waiting at step 4.
  for (const auto& row : Managers::Data().Client_CookwareList) {
    // Each record is copied, not shared. Changes made for the visited player would otherwise show
    // up in the visitor's own data, which the test checks at the end.
    auto copy = std::make_shared<Json_Client_Cookware>(*row);
    PlayerLogic::OtherPlayer_Cookware.push_back(copy);
  }
  for (const auto& row : Managers::Data().Client_CookwareDecoMissionList) {
    auto copy = std::make_shared<Json_Client_CookwareDecoMission>(*row);
    if (copy->Index == 1) {
      copy->CurMission = "Mission_04";
      copy->CurCount = 20;
    }
    PlayerLogic::OtherPlayer_CookwareDecoMission.push_back(copy);
  }
  // Set before the town loads, so that the stations are built from the visited player's records.
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  AccumulationProbe collected("Cookware_Deco_Cauldron", 9901);
  LoadTown();
  RunFor(5);
  EXPECT_EQ(Reported("Wait_Time:1"), 0) << "no waiting ticks";
  EXPECT_EQ(PlayerLogic::OtherPlayer_CookwareDecoMission[0]->CurCount, 20);
  // A report of 100 would be far more than the 40 still missing, so an unchanged step proves that
  // reports are ignored here and not merely too small.
  Managers::Mission().ReceiveReport("Wait_Time", 100);
  EXPECT_EQ(PlayerLogic::OtherPlayer_CookwareDecoMission[0]->CurMission, "Mission_04");
  EXPECT_EQ(collected.Last(), AccumulationProbe::kNothing);
  EXPECT_EQ(Ladder()->CurMission, "Mission_01") << "the visitor's own ladder is untouched";
  EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
  // These lists and the scene type are global. Left as they are, they would make later tests run
  // in a visited town.
  PlayerLogic::OtherPlayer_Cookware.clear();
  PlayerLogic::OtherPlayer_CookwareDecoMission.clear();
  Managers::Scene().CurrentSceneType = SceneType::Main;
}

}  // namespace
