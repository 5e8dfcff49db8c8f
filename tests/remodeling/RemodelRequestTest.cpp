// What a remodel request does besides the common road: the first remodel left to the tutorial,
// the premium spend refused by the server or short on the device, one request per confirm, the
// Chur-doubling package, the base-level bonus, no remodel left today, and the event missions.
#include "remodeling/RemodelingFixture.h"

#include <algorithm>

#include "core/ObserverManager.h"
#include "data/handlers/RemodelingDataHandler.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialBase.h"
#include "missions/TutorialController.h"
#include "missions/TutorialManager.h"
#include "remodeling/cycle/Popup_Remodeling_Confirm.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "server/IAPManager.h"
#include "state/records/Json_Client_Event_Remodel_Mission.h"
#include "support/AccumulationProbe.h"

namespace {

using engine::BigNumber;

class RemodelRequestTest : public testing_support::RemodelingTest {
 protected:
  // The lookup result is dereferenced without a check, so the name passed in must be that of a
  // station the loaded town holds.
  static int32_t Level(const char* station) { return DataFinder::Cookware().FindClientCookwareBy(station)->CookwareLv; }
  // Matches a whole trace line, not a part of one. The trace accumulates, so a test clears it just
  // before the step it wants to observe; otherwise an earlier start of the same tutorial would
  // satisfy the check.
  static bool TraceHas(const std::string& line) {
    const auto& trace = Managers::Tutorial().Trace();
    return std::find(trace.begin(), trace.end(), line) != trace.end();
  }
  // Goes through the panel's own button handler, so the popup is built the way a tap builds it.
  // The wait uses EXPECT because gtest's ASSERT macros need a void function; a popup that never
  // appears therefore comes back as null as well as a recorded failure.
  Popup_Remodeling_Confirm* Confirm(RemodelingPanel* panel, bool premium) {
    panel->OnRemodeling(premium);
    EXPECT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Confirm"); }, 2));
    engine::GameObject* popup = Instance("Popup_Remodeling_Confirm");
    return popup ? popup->GetComponent<Popup_Remodeling_Confirm>() : nullptr;
  }
};

TEST_F(RemodelRequestTest, BeforeTheFirstRemodelTheConfirmStartsTheRemodelTutorialAndRemodelsNothing) {
  LoadTown(100, 0);
  RemodelingPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Active(panel->_remodelBtn));
  EXPECT_FALSE(Active(panel->_premiumBtn));
  EXPECT_FALSE(Active(panel->_dailyTimer));
  EXPECT_NE(panel->_remodelBtn->sprite, panel->_gray);
  Popup_Remodeling_Confirm* confirm = Confirm(panel, false);
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(Active(confirm->_defaultPanel));
  EXPECT_FALSE(Active(confirm->_premiumPanel));
  // Cleared after the popup is open and before the confirm, so the line found next can only come
  // from OnConfirm.
  Managers::Tutorial().ClearTrace();
  confirm->OnConfirm();
  EXPECT_TRUE(TraceHas("StartTutorial 25"));
  // Gives a reset that was started by mistake the time to show itself before the unchanged state
  // is checked.
  RunFor(1);
  EXPECT_FALSE(Managers::UI().AnyPopupVisible());
  EXPECT_FALSE(Managers::Remodeling().IsResetting());
  EXPECT_EQ(Level("Cookware_Cauldron"), 30);
  EXPECT_FALSE(player().IsRemodelingReward);
  EXPECT_EQ(Reported("Play_Remodeling:1"), 0);
}

TEST_F(RemodelRequestTest, APremiumSpendTheServerRefusesResetsNothing) {
  LoadTown();
  ASSERT_TRUE(Ledger().SetBalance(account, 3));  // spent elsewhere: the device still believes in 500
  RemodelingPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  Confirm(panel, true)->OnConfirm();
  ASSERT_TRUE(RunUntil([] { return StandInPopup::Find("CheckError") != nullptr; }, 5));
  // The refusal is already on screen here. The extra second would expose a reset that runs in
  // spite of it.
  RunFor(1);
  // Still 3: the refused spend takes nothing, not even the part the account could cover.
  EXPECT_EQ(Ledger().Balance(account), 3);
  EXPECT_FALSE(Managers::Remodeling().IsResetting());
  EXPECT_EQ(Level("Cookware_Cauldron"), 30);
  EXPECT_FALSE(player().IsRemodelingReward);
  EXPECT_EQ(player().SavedRemodelingRewardValue, "0");
  EXPECT_GE(CoolTime()->SavedTime, RemodelingPanel::kHalfHour) << "the cool-down is not restarted";
  EXPECT_FALSE(panel->IsRequesting()) << "the button can be pressed again";
}

TEST_F(RemodelRequestTest, TooFewDiamondsOnTheDeviceShowTheShortageAndAskNothing) {
  LoadTown(100, 1, 5, 100);
  RemodelingPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  // Skips the confirm popup. The shortage is decided inside this call, since the request flag is
  // read before another frame runs: the device holds 100 and the spend is 500.
  panel->TryRemodeling(true);
  EXPECT_FALSE(panel->IsRequesting());
  RunFor(1);
  EXPECT_NE(StandInPopup::Find("Shop_NotEnough_Moneys"), nullptr);
  EXPECT_EQ(Ledger().Balance(account), 100);
  EXPECT_EQ(Level("Cookware_Cauldron"), 30);
}

TEST_F(RemodelRequestTest, ASecondConfirmWhileTheSpendWaitsSendsNothingAndTheDoublingPackageDoublesTheTripleReward) {
  // The balance of 1000 covers two spends of 500, so a second request that got through would leave
  // 0 instead of being refused and going unnoticed.
  LoadTown(100, 1, 5, 1000);
  Managers::IAP().Apply_RemodelChurDouble = true;
  RemodelingPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  Popup_Remodeling_Confirm* confirm = Confirm(panel, true);
  ASSERT_NE(confirm, nullptr);
  // The popup shows the premium triple of the base reward, 3 x 500 = 1500, without the package's
  // doubling. The doubling appears only in the saved reward below, 1500 x 2 = 3000.
  EXPECT_EQ(confirm->_churTMP->text(), "<sprite=4>" + TranslateHandler::ConvertValue(BigNumber(1500)));
  panel->TryRemodeling(true);
  EXPECT_TRUE(panel->IsRequesting());
  // With the first spend still waiting, both ways into a request are tried: the panel's own call
  // and the one the popup uses. Neither may send another.
  panel->TryRemodeling(true);
  confirm->StartRemodeling(true);
  WaitForReset();
  EXPECT_EQ(Ledger().Balance(account), 500) << "one spend of 500";
  EXPECT_EQ(player().SavedRemodelingRewardValue, "3000");
  EXPECT_EQ(Managers::Remodeling().RemodelingReward(), BigNumber(3000));
  // Leaves time for a late second spend to reach the ledger before the balance is read again.
  RunFor(5);
  EXPECT_EQ(Ledger().Balance(account), 500);
}

TEST_F(RemodelRequestTest, TheResetSetsEveryStationFoundOrNotToTheBaseLevelBonusPlusOne) {
  testing_support::AccumulationProbe levelMax("Remodel_LevelMax");
  for (int bonus : {0, 2}) {
    SCOPED_TRACE(bonus);
    // Both rounds share the probe, so it is emptied first; otherwise the 40 of the first round
    // could pass for the report of the second.
    levelMax.Reset();
    // The highest of these levels is 40 and their sum is 40 + 35 + 25 = 100, the two figures the
    // missions must receive below.
    LoadTownWithLevels({40, 35, 25});
    Managers::InformationUpgrade()._IU_CookwareBaseLvUp = bonus;
    RemodelingPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    panel->TryRemodeling(false);
    // No frame has run since the call, so the reports, the reward and the new levels are all in
    // place when TryRemodeling returns. The missions receive the levels from before the reset, not
    // the lowered ones.
    EXPECT_EQ(levelMax.Last(), 40);
    EXPECT_EQ(DataFinder::Remodeling().FindClientRemodelMissionBy("Remodel_LevelSum")->CurrentCount, 100);
    EXPECT_EQ(player().SavedRemodelingRewardValue, "500") << "a normal remodel pays the reward once";
    // Walks the whole client list, not just the three stations given levels above. Bonus 0 gives
    // level 1 and bonus 2 gives level 3.
    for (const auto& row : Managers::Data().Client_CookwareList) EXPECT_EQ(row->CookwareLv, bonus + 1);
    WaitForReset();
    RunFor(1);
    // Closes whatever the reset opened, so the next round loads its town with no popup left over.
    Managers::UI().ForcedHideAllPopup();
    RunFor(1);
  }
}

TEST_F(RemodelRequestTest, ARemodelWhileAnEarlierRewardIsPendingKeepsThatReward) {
  LoadTown();
  // A fever never closed (a stop after the reset) left 900 Chur pending.
  player().IsRemodelingReward = true;
  // The amount is kept as decimal text, and RemodelingReward below reads the same 900 back as a
  // number.
  player().SavedRemodelingRewardValue = "900";
  RemodelingPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  panel->TryRemodeling(false);  // this remodel alone would pay 500
  EXPECT_EQ(player().SavedRemodelingRewardValue, "900");
  EXPECT_EQ(Managers::Remodeling().RemodelingReward(), BigNumber(900));
  WaitForReset();
  EXPECT_TRUE(player().IsRemodelingReward);
  EXPECT_EQ(player().SavedRemodelingRewardValue, "900");
  // The kept reward still leads to the fever popup once the reset is over.
  EXPECT_TRUE(RunUntil([] { return Shown("Popup_Remodeling_Fever"); }, 5));
}

TEST_F(RemodelRequestTest, WithNoRemodelLeftThePanelCountsDownToTheDailyResetThatRefreshesIt) {
  LoadTown(100, 1, 0);
  RemodelingPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Active(panel->_dailyTimer));
  EXPECT_FALSE(Active(panel->_remodelBtn));
  EXPECT_FALSE(Active(panel->_premiumBtn));
  EXPECT_FALSE(Active(panel->_timerObject));
  // The countdown text is compared only after frames have run, so the panel has had its updates to
  // write it.
  RunFrames(2);
  EXPECT_EQ(panel->_dailyTimeTMP->text(), TimeManager::ConvertTimeText(Managers::Time().Get_DailyTime()));
  // The handlers are called directly although their buttons are hidden, so they must refuse by
  // themselves. The ten frames give a popup the chance to open.
  panel->OnSkipTimer();
  panel->OnRemodeling(false);
  RunFrames(10);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("RemodelingSkipTime"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Remodeling_Confirm"));

  // The count is set before the event is raised because the panel refreshes during the raise: the
  // checks that follow run no frame in between.
  player().Count_DailyRemodelingable = 5;
  ObserverManager::Raise(Managers::Observer().eUpdateDaily);
  EXPECT_FALSE(Active(panel->_dailyTimer));
  EXPECT_TRUE(Active(panel->_remodelBtn));
  EXPECT_TRUE(Active(panel->_premiumBtn));
  EXPECT_EQ(panel->_countRemodelableTMP->text(), TranslateHandler::ReadText("Daily") + " 5/5");
}

TEST_F(RemodelRequestTest, EventMissionReportsAddOrSetTheMatchingRecordOnly) {
  LoadTown();
  RemodelingManager& remodeling = Managers::Remodeling();
  const auto record = DataFinder::Remodeling().FindClientRemodelMissionBy("Recipe_Upgrade");
  ASSERT_NE(record, nullptr);
  // Starts from zero so the expected values below are absolute.
  record->CurrentCount = 0;
  struct Step {
    int32_t value;
    bool direct;
    int32_t expected;
  };
  // Without the direct flag the value is added, 0 + 3 = 3 and then 3 + 3 = 6. With it the value
  // replaces the count, so 6 becomes 3 and not 9.
  for (const Step& step : {Step{3, false, 3}, Step{3, false, 6}, Step{3, true, 3}}) {
    remodeling.UpdateEventMission("Recipe_Upgrade", step.value, step.direct);
    EXPECT_EQ(record->CurrentCount, step.expected);
  }
  // Every row's count is compared, so a report that landed on the wrong record would show. An
  // unknown name and an empty one must both change nothing, whether adding or setting.
  std::vector<int32_t> before;
  for (const auto& row : Managers::Data().Client_Event_Remodel_MissionList) before.push_back(row->CurrentCount);
  remodeling.UpdateEventMission("Not_A_Remodel_Mission", 5, false);
  remodeling.UpdateEventMission("", 5, true);
  std::vector<int32_t> after;
  for (const auto& row : Managers::Data().Client_Event_Remodel_MissionList) after.push_back(row->CurrentCount);
  EXPECT_EQ(before, after);
  // A plain report reaches the record through the missions.
  Managers::Mission().ReceiveReport("Recipe_Upgrade", 2);
  // The count stood at 3 after the steps above, and a plain report adds: 3 + 2 = 5.
  EXPECT_EQ(record->CurrentCount, 5);
}

TEST_F(RemodelRequestTest, TheFeverStartsOnlyForAPendingRewardAndUnderTheRemodelKeyTheFeverTutorialStartsInstead) {
  LoadTown();
  RemodelingManager& remodeling = Managers::Remodeling();
  // Loading may still hold the touch block. Waiting for its release makes the next check speak
  // about StartRemodelingFever alone.
  ASSERT_TRUE(RunUntil([] { return !Managers::Game().IsTouchBlock(); }, 5));
  // No reward is pending yet, so the call must return without blocking touches or opening the
  // popup.
  remodeling.StartRemodelingFever();
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  RunFor(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Remodeling_Fever"));

  // With both the pending reward and the key set, the key wins: tutorial 26 starts and the fever
  // popup stays closed.
  player().IsRemodelingReward = true;
  Managers::Tutorial().AddKey(TutorialKey::Remodel);
  Managers::Tutorial().ClearTrace();
  remodeling.TryRemodelingFever();
  EXPECT_TRUE(TraceHas("StartTutorial 26"));
  ASSERT_NE(Managers::Tutorial().Controller.Get(), nullptr);
  ASSERT_NE(Managers::Tutorial().Controller->CurrentTutorial(), nullptr);
  EXPECT_EQ(Managers::Tutorial().Controller->CurrentTutorial()->TutorialNum(), "26");
  RunFor(1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("Remodeling_Fever"));

  remodeling.TryRemodelingFever();  // the tutorial's start cleared the key
  // The block is on as soon as the call returns, while the popup is given half a second to appear.
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  RunFor(0.5);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("Remodeling_Fever"));
}

}  // namespace
