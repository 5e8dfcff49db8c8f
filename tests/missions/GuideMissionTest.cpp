// The guide-mission panel of the town against the in-process local server: goals fill by report
// and by accumulation, a coin goal pays minutes of the market's income, a diamond goal changes
// only on the server's answer with the goal rewarded in the dump it carries, a second tap while
// that answer is awaited asks nothing, and an unfinished goal's tap starts the go-to guidance.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/platform/Analytics.h"
#include "missions/MissionManager.h"
#include "missions/TutorialManager.h"
#include "missions/guide/UI_GuideMission.h"
#include "restaurant/CookwareManager.h"
#include "server/PlayerLogic.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_GuideMission.h"
#include "state/records/Json_Client_Player.h"
#include "support/SignedInServerFixture.h"
#include "world/camera/CameraController.h"

namespace {

using engine::platform::Analytics;

class GuideMissionTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    if (HasFatalFailure()) return;
    StandInPopup::Register("CheckError");
    StandInPopup::Register("GoToShop");
    ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
    Managers::Scene().CurrentSceneType = SceneType::Main;
    RunFrames(2);
    Managers::Tutorial().IsTutorial = false;
    PlayerLogic::GetPlayerInfo();
    ASSERT_TRUE(RunUntil([] { return Managers::Game().PlayerCash == kStartBalance; }, 5));
    Analytics::Clear();
    engine::Debug::ClearLines();
    guide = Managers::UI().GuideMission.Get();
    ASSERT_NE(guide, nullptr) << "the town's main screen holds the panel";
  }
  static std::shared_ptr<Json_Client_GuideMission> Goal(int32_t index) {
    for (const auto& row : Managers::Data().Client_GuideMissionList)
      if (row->Index == index) return row;
    return nullptr;
  }
  std::string Shown() const { return guide->_guideTMP->text(); }
  bool HandShown() const { return guide->_guideHand->activeSelf(); }

  UI_GuideMission* guide = nullptr;
};

TEST_F(GuideMissionTest, ACoinGoalFillsWithSalesAndPaysThirtyMinutesOfIncome) {
  guide->CheckMission();
  EXPECT_EQ(Goal(101)->State, 1);
  EXPECT_TRUE(Shown().ends_with("\n(0/5)")) << Shown();
  for (int sale = 0; sale < 4; ++sale) Managers::Mission().ReceiveReport("SellFood", 1);
  EXPECT_TRUE(Shown().ends_with("\n(4/5)")) << Shown();
  EXPECT_FALSE(HandShown());
  Managers::Mission().ReceiveReport("SellFood", 3);
  EXPECT_TRUE(Shown().ends_with("\n(5/5)")) << "the count stops at the target: " << Shown();
  EXPECT_TRUE(HandShown());

  const engine::BigNumber before = Managers::Game().Coin();
  const engine::BigNumber perMinute = Managers::Cookware().GetCookwarePricePerMin();
  ASSERT_TRUE(perMinute > engine::BigNumber(0));
  guide->Complete();
  EXPECT_TRUE(Managers::Game().Coin() == before + perMinute * engine::BigNumber(30));
  EXPECT_TRUE(engine::Debug::Contains("!!! coin reward value : "));
  EXPECT_EQ(Goal(101)->State, 2);
  EXPECT_EQ(Analytics::Count("GuideMission_101"), 1);
  EXPECT_EQ(Goal(102)->State, 1) << "the next goal shows";
}

TEST_F(GuideMissionTest, ADiamondGoalWaitsForTheServerAndASecondTapAsksNothing) {
  Goal(101)->State = 2;
  Managers::Data().PlayerData()->Level = 5;
  // The server believes a level goal no higher than the level its stored player row shows.
  UploadRecords();
  guide->CheckMission();
  ASSERT_TRUE(guide->IsCompletable()) << "the level goal is recomputed from the player's level: " << Shown();
  EXPECT_TRUE(Shown().ends_with("\n(5/2)")) << Shown();
  guide->Complete();
  EXPECT_TRUE(guide->IsEarning());
  EXPECT_EQ(Goal(102)->State, 1) << "nothing changes before the answer";
  guide->Complete();
  ASSERT_TRUE(RunUntil([] { return Goal(102)->State == 2; }, 5));
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 10) << "one claim, at the server's price";
  RunFrames(30);
  EXPECT_EQ(Ledger().Balance(account), kStartBalance + 10);
  EXPECT_EQ(Analytics::Count("GuideMission_102"), 1);
  EXPECT_EQ(Goal(103)->State, 1);
  // The server holds the guide missions with the goal rewarded.
  const auto dumps = server->store().LoadDumps(account, {"GuideMission"});
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_NE(dumps[0].data.find(R"("Index":102,"CurrentCount":5,"State":2)"), std::string::npos) << dumps[0].data;
}

TEST_F(GuideMissionTest, AccumulationsReachWaitingGoalsAndMilestonesFollowTheirGoals) {
  // "Expansion" goals wait further down the chain: an accumulation fills them, capped at each target.
  Managers::Mission().ReceiveReportAccumulation("Expansion", 9, true);
  EXPECT_EQ(Goal(106)->CurrentCount, 1);
  EXPECT_EQ(Goal(116)->CurrentCount, 2);
  // A report of a key whose goal is not shown is lost for it.
  guide->CheckMission();
  Managers::Mission().ReceiveReport("Deploy_Furniture", 3);
  EXPECT_EQ(Goal(103)->CurrentCount, 0);

  // Goal 111's claim sends its milestone before its own event.
  for (int32_t index = 101; index <= 110; ++index) Goal(index)->State = 2;
  Goal(111)->CurrentCount = 100;
  guide->CheckMission();
  ASSERT_EQ(guide->CurrentGoal()->Index, 111);
  guide->Complete();
  const auto names = Analytics::SentNames();
  const auto milestone = std::find(names.begin(), names.end(), "guide_12");
  ASSERT_NE(milestone, names.end());
  EXPECT_NE(std::find(milestone, names.end(), "GuideMission_111"), names.end());
}

TEST_F(GuideMissionTest, AnUnfinishedGoalsTapLeadsTheWayAndGrantsNothing) {
  guide->CheckMission();
  CameraController* camera = Managers::Game().Camera.Get();
  ASSERT_NE(camera, nullptr);
  const engine::BigNumber before = Managers::Game().Coin();
  guide->Complete();
  RunFor(1);
  EXPECT_TRUE(Managers::Game().Coin() == before);
  EXPECT_EQ(Goal(101)->State, 1);
  EXPECT_FLOAT_EQ(camera->CurrentOrthographicSize(), 18) << "the sales key moves the camera over the market";
}

TEST_F(GuideMissionTest, WithEveryGoalRewardedThePanelStaysHidden) {
  for (const auto& row : Managers::Data().Client_GuideMissionList) row->State = 2;
  guide->CheckMission();
  EXPECT_FALSE(guide->gameObject()->activeSelf());
  guide->Enable();
  EXPECT_FALSE(guide->gameObject()->activeSelf());
  Managers::Mission().ReceiveReport("SellFood", 1);
  EXPECT_FALSE(guide->gameObject()->activeSelf());
}

}  // namespace
