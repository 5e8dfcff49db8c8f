// The balloon fever on its own: a pending reward read back after a restart, the timeout with the
// last timer text, the balloon limit, critical breaks and the end multipliers, the tutorial's
// reports, a stop during the credit second, and the break count and event-name texts.
#include "remodeling/RemodelingFixture.h"

#include <set>

#include "core/popups/PopupHide.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/RectTransform.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "remodeling/fever/Box_RemodelingBalloon.h"
#include "remodeling/fever/Popup_Remodeling_Fever.h"
#include "remodeling/fever/Popup_Remodeling_Fever_Complete.h"
#include "remodeling/fever/RemodelingFeverTutorialHandler.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "server/IAPManager.h"
#include "server/OxtelService.h"

namespace {

using engine::BigNumber;

class BalloonFeverTest : public testing_support::RemodelingTest {
 protected:
  // A reward pending as after a restart: only the saved text holds it.
  Popup_Remodeling_Fever* StartPending(const char* saved = "700") {
    LoadTown();
    // A fatal assertion leaves only the function it stands in, so a failed LoadTown has to be
    // noticed here before the player is used.
    if (HasFatalFailure()) return nullptr;
    player().IsRemodelingReward = true;
    player().SavedRemodelingRewardValue = saved;
    Managers::Remodeling().SetRemodelingReward(0);
    Managers::Remodeling().TryRemodelingFever();
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. Callers must check the result for null.
    EXPECT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever"); }, 2));
    engine::GameObject* popup = Instance("Popup_Remodeling_Fever");
    return popup ? popup->GetComponent<Popup_Remodeling_Fever>() : nullptr;
  }
  // The coins of one plain balloon break. The price is read anew at each call, so it fits only
  // while the cookware stays as it was during the fever.
  static BigNumber SixMinutes() { return Managers::Cookware().GetCookwarePricePerMin() * BigNumber(6); }

  // Null while the result popup does not exist; callers wait until it is shown before they use it.
  static Popup_Remodeling_Fever_Complete* Result() {
    engine::GameObject* popup = Instance("Popup_Remodeling_Fever_Complete");
    return popup ? popup->GetComponent<Popup_Remodeling_Fever_Complete>() : nullptr;
  }
};

TEST_F(BalloonFeverTest, TheStageSettlesAndBalloonsRiseFromTheBottomEdgeOnTheirRectangles) {
  Popup_Remodeling_Fever* fever = StartPending();
  ASSERT_NE(fever, nullptr);
  // Stops at the first balloon, so it is measured shortly after it appeared and before it has
  // risen far.
  ASSERT_TRUE(RunUntil([&] { return !fever->BalloonLists().empty(); }, 4));
  const auto place = [](engine::GameObject* go) { return go->GetComponent<engine::ui::RectTransform>()->anchoredPosition; };
  EXPECT_FLOAT_EQ(place(fever->_stage).y, place(fever->_stagePos->gameObject()).y);
  EXPECT_FLOAT_EQ(place(fever->_cat).y, place(fever->_catPos->gameObject()).y);
  Box_RemodelingBalloon* balloon = fever->BalloonLists().front();
  // The entries used here are 1 for the bottom edge, 2 for the left and 3 for the right one.
  const float bottom = place(fever->_balloonTransform[1]->gameObject()).y;
  const float left = place(fever->_balloonTransform[2]->gameObject()).x;
  const float right = place(fever->_balloonTransform[3]->gameObject()).x;
  // Allows a tenth of a second of rise, since some time may pass between the balloon's start and
  // this reading.
  EXPECT_LT(balloon->LocalHeight(), bottom + balloon->Speed() * 0.1f) << "it starts at the bottom edge";
  const float x = place(balloon->gameObject()).x;
  EXPECT_GE(x, left);
  EXPECT_LE(x, right);
  const float before = balloon->LocalHeight();
  RunFor(0.5);
  // Half a second at Speed is the expected way; the tolerance is the way of 0.05 s, which covers
  // uneven frame boundaries.
  EXPECT_NEAR(balloon->LocalHeight() - before, balloon->Speed() * 0.5f, balloon->Speed() * 0.05f);
  EXPECT_FLOAT_EQ(place(balloon->gameObject()).x, x) << "straight up";
}

TEST_F(BalloonFeverTest, TheBreakCountAndTheRemodelEventNameFollowTheirFormats) {
  // Each decimal digit becomes a sprite of its own, so 13 gives sprite 1 followed by sprite 3 and
  // not a sprite 13.
  const std::pair<int, const char*> counts[] = {
      {1, "<sprite=1>"}, {9, "<sprite=9>"}, {10, "<sprite=1><sprite=0>"}, {13, "<sprite=1><sprite=3>"}};
  for (const auto& [count, text] : counts) EXPECT_EQ(Box_RemodelingBalloon::BreakCountText(count), text) << count;
  // Numbers are padded to two digits, so 1 gives 01 while 100 keeps its three. Counts without an
  // event, such as 4, 8 and 101, give an empty name.
  const std::pair<int, const char*> names[] = {{1, "Play_Remodeling_01"}, {2, "Play_Remodeling_02"},
                                               {3, "Play_Remodeling_03"}, {4, ""},
                                               {5, "Play_Remodeling_05"}, {7, "Play_Remodeling_07"},
                                               {8, ""},                   {10, "Play_Remodeling_10"},
                                               {20, "Play_Remodeling_20"}, {50, "Play_Remodeling_50"},
                                               {100, "Play_Remodeling_100"}, {101, ""}};
  for (const auto& [n, name] : names) EXPECT_EQ(Popup_Remodeling_Fever::RemodelEventName(n), name) << n;
}

TEST_F(BalloonFeverTest, WithFewBreaksTheTimeEndsTheFeverAndTheSavedRewardIsPaidAfterARestart) {
  // A known format makes the timer text comparable letter by letter.
  OxtelService::codeDict["Time_Second"] = "{S}s";
  Popup_Remodeling_Fever* fever = StartPending();
  ASSERT_NE(fever, nullptr);
  EXPECT_TRUE(Managers::UI().Popups().Instance("Popup_Remodeling_Fever")->GetComponent<PopupHide>() == nullptr ||
              !Managers::UI().Popups().Instance("Popup_Remodeling_Fever")->GetComponent<PopupHide>()->_isHideable)
      << "the back key does not close the fever";
  // Three of the ten breaks needed, so only the time can end this fever.
  Break(fever, 3);
  EXPECT_EQ(fever->BalloonCount(), 3);
  EXPECT_EQ(fever->_balloonCountTMP->text(), "3/10");
  // Three plain breaks are worth 3 x 6 = 18 minutes of cookware income.
  const std::string shownBeforeEnd = "+" + TranslateHandler::ConvertValue(SixMinutes() * BigNumber(3));
  EXPECT_EQ(fever->_coinTMP->text(), shownBeforeEnd);
  ASSERT_TRUE(RunUntil([&] { return fever->IsComplete(); }, 12));
  EXPECT_EQ(fever->PlayTime(), 0);
  EXPECT_EQ(fever->BalloonCount(), 3);
  EXPECT_EQ(fever->_timerFill->fillAmount >= 1.0f, true);
  // The last text drawn is the one of the frame that went below zero (a fraction of a frame).
  const std::string timer = fever->_timerTMP->text();
  EXPECT_TRUE(timer == "0.0s" || timer == "-0.0s") << timer;
  // The set drops repeated pointers, so equal sizes prove that no balloon is listed twice at the
  // limit.
  std::set<Box_RemodelingBalloon*> distinct(fever->BalloonLists().begin(), fever->BalloonLists().end());
  EXPECT_EQ(fever->BalloonLists().size(), static_cast<size_t>(Popup_Remodeling_Fever::kMaxBalloons));
  EXPECT_EQ(distinct.size(), fever->BalloonLists().size());
  for (Box_RemodelingBalloon* b : fever->BalloonLists()) EXPECT_TRUE(b->IsBreak()) << "every balloon stops";

  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever_Complete"); }, 3));
  RunFrames(3);
  Popup_Remodeling_Fever_Complete* result = Result();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->_balloonCountTMP->text(), "3/10");
  EXPECT_EQ(result->_churTMP->text(), "<sprite=4> " + TranslateHandler::ConvertValue(BigNumber(700)));
  // Read before the confirmation, so the check below measures only what the credit adds.
  const BigNumber chur = Managers::Game().Chur();
  result->OnConfirm();
  // The credit comes one second after the confirmation; 1.1 s steps just past it.
  RunFor(1.1);
  EXPECT_EQ(Managers::Game().Chur(), chur + BigNumber(700));
  EXPECT_EQ(Managers::Game().Coin(), SixMinutes() * BigNumber(3) + BigNumber(0)) << "the town's coins were 0";
  EXPECT_EQ(player().Count_Remodeling, 2);
}

TEST_F(BalloonFeverTest, ACriticalBreakPaysMoreAndTheEndMultipliersApplyOnce) {
  InformationUpgradeManager& desk = Managers::InformationUpgrade();
  Popup_Remodeling_Fever* fever = StartPending();
  ASSERT_NE(fever, nullptr);
  // At 100 each break is critical, which takes chance out of the sum.
  desk._IU_FeverCriticalRateUp = 100;
  desk._IU_FeverCriticalRewardUp = 50;
  desk._IU_FeverRewardUp = 50;
  Managers::IAP().Apply_RemodelFeverDouble = true;
  Break(fever, 2);
  // Two critical breaks give 24 minutes here. The reward upgrade and the doubling are already
  // switched on but must not show before the end.
  EXPECT_EQ(fever->CoinValue(), SixMinutes() * BigNumber(2.0) * BigNumber(2)) << "12 minutes a break";
  // At 0 the remaining eight breaks are plain, and together with the first two they reach the ten
  // that end the fever.
  desk._IU_FeverCriticalRateUp = 0;
  Break(fever, 8);
  ASSERT_TRUE(fever->IsComplete());
  // The same sums in the same order: two critical breaks, eight plain ones, then the end.
  BigNumber expected(0);
  for (int i = 0; i < 2; ++i) expected += SixMinutes() * BigNumber(2.0);
  for (int i = 0; i < 8; ++i) expected += SixMinutes();
  // In minutes: 2 x 12 + 8 x 6 = 72, then 1.5 for the reward upgrade and 2 for the doubling make
  // 216. Keeping the order of the operations keeps the rounding the same, so exact equality can be
  // asked.
  expected = expected * BigNumber(1.5) * BigNumber(2);
  EXPECT_EQ(fever->CoinValue(), expected);
  // A second of further frames would show an end step that multiplies again.
  RunFor(1);
  EXPECT_EQ(fever->CoinValue(), expected) << "applied once";
}

TEST_F(BalloonFeverTest, InTheFeverTutorialOnlyBreaksEndItAndOnlyTheFinalReportCounts) {
  Popup_Remodeling_Fever* fever = StartPending();
  ASSERT_NE(fever, nullptr);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.IsTutorial = true;
  // The flag and the key are both set right after the popup has opened, before the time that the
  // lesson needs to pick its balloon.
  tutorial.AddKey(TutorialKey::RemodelingFever);
  engine::platform::Analytics::Clear();
  reports.clear();
  // As long as the limit within which the timeout test sees its fever end, so a running timer
  // would have finished by now.
  RunFor(12);
  EXPECT_FALSE(fever->IsComplete()) << "no timer in the tutorial";
  EXPECT_FLOAT_EQ(fever->PlayTime(), Popup_Remodeling_Fever::kPlayTime);
  // The lesson has paused the fever on one balloon above the middle; only that one takes a touch.
  EXPECT_TRUE(fever->IsPaused());
  ASSERT_NE(fever->_tutorialHandler, nullptr);
  Box_RemodelingBalloon* target = fever->_tutorialHandler->Target();
  ASSERT_NE(target, nullptr);
  EXPECT_GT(target->LocalHeight(), 0);
  // With a single balloon the loop below would have no stopped ones to try.
  ASSERT_GT(fever->BalloonLists().size(), 1u);
  bool before = true;  // the balloons walked before the target have no touch area
  for (Box_RemodelingBalloon* b : fever->BalloonLists()) {
    if (b == target) {
      before = false;
      continue;
    }
    if (before) {
      EXPECT_FALSE(b->_touchLayer->activeSelf()) << b->gameObject()->name();
    }
    // Calls the touch directly, past the hidden touch area, so the balloon itself has to refuse
    // while the fever is paused.
    b->TouchBalloon();
  }
  EXPECT_EQ(fever->BalloonCount(), 0) << "stopped balloons take no touch";
  EXPECT_TRUE(target->_touchLayer->activeSelf());
  // Its break resumes the fever and every balloon takes touches again.
  target->TouchBalloon();
  EXPECT_EQ(fever->BalloonCount(), 1);
  EXPECT_FALSE(fever->IsPaused());
  EXPECT_EQ(engine::platform::Analytics::Count("RemodelingTutorial_02_Step1_FeverStart"), 1);
  // Nine more, since the target's break was the first of the ten.
  Break(fever, 9);
  ASSERT_TRUE(fever->IsComplete());
  // Outside the tutorial each break reports a 1; here only the closing report with the total of 10
  // may come.
  EXPECT_EQ(Reported("Fever_Balloon:1"), 0);
  EXPECT_EQ(Reported("Fever_Balloon:10"), 1);
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever_Complete"); }, 3));
  Result()->OnConfirm();
  EXPECT_EQ(engine::platform::Analytics::Count("RemodelingTutorial_02_Step2_FeverFinish"), 1);
  tutorial.IsTutorial = false;
}

TEST_F(BalloonFeverTest, AStopInTheSecondBeforeTheCreditKeepsTheRewardPendingForTheNextFever) {
  Popup_Remodeling_Fever* fever = StartPending("900");
  ASSERT_NE(fever, nullptr);
  // Ten breaks end the fever at once, so the test need not wait for the timer.
  Break(fever, 10);
  ASSERT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever_Complete"); }, 3));
  RunFrames(3);
  Result()->OnConfirm();
  // Half of the second between the confirmation and the credit: the result is closed but nothing
  // has been paid.
  RunFor(0.5);
  // What a restart now would read.
  EXPECT_TRUE(player().IsRemodelingReward);
  EXPECT_EQ(player().SavedRemodelingRewardValue, "900");
  // The count of remodels and the daily allowance must move together with the payment. If they
  // moved first, a restart now would pay the reward again after the step was already counted.
  EXPECT_EQ(player().Count_Remodeling, 1);
  EXPECT_EQ(player().Count_DailyRemodelingable, 5);
  EXPECT_EQ(Managers::Game().Coin(), BigNumber(0));
  // The return chain asking meanwhile opens no second fever for this reward.
  Managers::Remodeling().TryRemodelingFever();
  // 1.5 s after the confirmation in all, so the credit has run and taken the pending mark away.
  RunFor(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Remodeling_Fever"));
  EXPECT_FALSE(player().IsRemodelingReward);
  EXPECT_EQ(Managers::Game().Chur() >= BigNumber(900), true);
}

}  // namespace
