// The offline reward's reset, the time away at a return, and the notification that its cap is
// reached.
#include <algorithm>
#include <string>
#include <vector>

#include "support/RecordFixture.h"
#include "support/ThousandAMinuteStation.h"

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "missions/TutorialManager.h"
#include "missions/popups/Popup_OfflineReward.h"
#include "restaurant/CookwareManager.h"
#include "server/IAPManager.h"
#include "server/OxtelService.h"
#include "server/ServerManager.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_Tutorial.h"

#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/io/Preferences.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "missions/OfflineRewardManager.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

using engine::DateTime;
using engine::platform::LocalNotifications;

// Tests the offline reward from the saved time stamp to the payout and the popups that follow it.
// The clock is frozen at 10:00 on 7 January 2026, and tests place the stamp relative to that
// moment, so times away and notification times come out exact. The derived fixture adds an earning
// station and the popups. A return then runs from Init through the reward popup to a chain that
// opens the notice, the attendance or the fever.
class OfflineRewardTest : public testing_support::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    testing_support::FinishOpeningLesson();
    engine::Engine::Get().clock.SetNow(DateTime(2026, 1, 7, 10, 0, 0));
    // Running frames must not move the date, or the expected seconds and notification times would
    // drift with the number of frames.
    engine::Engine::Get().clock.SetFollowsFrames(false);
    engine::PlayerPrefs::SetInt("NightNotification", 1);
    // Without decoration effects and point tiers the cap stays at its base of 120 minutes. Tests
    // that need a longer one add their own tier.
    data().Model_SpecialDecoList.clear();
    data().Model_DecoPoint_RewardList.clear();
    LocalNotifications::Clear();
  }
  OfflineRewardManager& offline() { return Managers::OfflineReward(); }
  // Takes raw text, so a test can store a stamp that does not parse as easily as a good one.
  void Stamp(std::string text) { DataFinder::General().FindSavedTimeBy("OfflineTime", true)->EndTime = std::move(text); }
};

TEST_F(OfflineRewardTest, FirstInitResetsTheManager) {
  // Set first, so that the check below proves the reset and not a default.
  offline().firstOfflineReward = true;
  offline().FirstInit();
  EXPECT_FALSE(offline().firstOfflineReward);
  EXPECT_TRUE(offline().OfflineReward() == engine::BigNumber(0));
  EXPECT_TRUE(LogContains("[OfflineReward] First Init"));
}

TEST_F(OfflineRewardTest, TheTimeAwayIsMeasuredFromTheOfflineStamp) {
  // A leftover value that has to be overwritten with zero when there is no stamp.
  offline().ReturnApplyTime = engine::TimeSpan::FromSeconds(5);
  offline().SetReturnTime();
  EXPECT_EQ(offline().ReturnApplyTime.TotalSeconds(), 0) << "no stamp: nothing away";

  Stamp("01/07/2026 09:15:30");
  offline().SetReturnTime();
  // From 09:15:30 to 10:00:00 is 44 minutes and 30 seconds, or 2670 seconds.
  EXPECT_EQ(offline().ReturnApplyTime.TotalSeconds(), 44 * 60 + 30);

  // A bad stamp must also clear the 2670 seconds measured just before.
  Stamp("not a moment");
  offline().SetReturnTime();
  EXPECT_EQ(offline().ReturnApplyTime.TotalSeconds(), 0);
}

TEST_F(OfflineRewardTest, TheNotificationFiresWhenTheCapIsReached) {
  offline().SendNotification();
  EXPECT_TRUE(LocalNotifications::Scheduled().empty()) << "no stamp: nothing scheduled";

  // Stamped at the present moment, so the whole cap of 7200 seconds lies ahead and the
  // notification falls at 12:00.
  Stamp(engine::text::FormatDateTime(DateTime(2026, 1, 7, 10, 0, 0)));
  offline().SendNotification();
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].fireTime, DateTime(2026, 1, 7, 12, 0, 0));  // 120 minutes
  EXPECT_TRUE(LogContains("[Notification] Send Notification OfflineReward : 7200"));

  // A decoration-point tier of the offline kind lengthens the cap by its whole minutes.
  Json_Model_DecoPoint_Reward tier;
  tier.Index = 1;
  tier.Effect_Kind = "Set_Effect_05";
  tier.Effect_Value = 30;
  data().Model_DecoPoint_RewardList = {tier};
  // The tier takes effect through a player record with the same index, here in state 2. The cap
  // becomes 120 + 30 = 150 minutes, which moves the notification to 12:30.
  auto claimed = std::make_shared<Json_Client_DecoPoint_Reward>();
  claimed->Index = 1;
  claimed->State = 2;
  data().Client_DecoPoint_Reward = {claimed};
  EXPECT_EQ(OfflineRewardManager::MaxOfflineMinutes(), 150);
  // Drops the earlier notification, so the size of 1 below speaks for the second call alone.
  LocalNotifications::Clear();
  offline().SendNotification();
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].fireTime, DateTime(2026, 1, 7, 12, 30, 0));
}

// ---- The return: the check, the popup and the chain of return popups

class OfflineReturnTest : public OfflineRewardTest {
 protected:
  void SetUp() override {
    OfflineRewardTest::SetUp();
    testing_support::StationEarning::ClearPriceBonuses();
    data().Model_DecoPoint_RewardList.clear();
    // The shared list receives a pointer to a member of this fixture, so TearDown has to empty it
    // before the station is destroyed.
    Managers::Cookware().EnabledCookwareList.emplace_back(&station);
    for (const char* name : {"GameNotice", "Attendance"}) StandInPopup::Register(name);
    Popup_OfflineReward::Register();
    Managers::Tutorial().IsTutorial = false;
    // From level 2 on the chain offers the attendance; level 1 skips it.
    player().Level = 2;
    Managers::Game().SetCoin(engine::BigNumber(0));
    OxtelService::codeDict = {{"Time_MinuteSecond", "{M}m {S}s"}, {"Time_HourMinute", "{H}h {M}m"}};
  }
  void TearDown() override {
    Managers::Cookware().EnabledCookwareList.clear();
    OfflineRewardTest::TearDown();
  }
  static Json_Client_Player& player() { return *Managers::Data().PlayerData(); }
  // Puts the stamp the given seconds before the frozen clock: Away(1800) writes "01/07/2026
  // 09:30:00".
  void Away(int64_t seconds) {
    Stamp(engine::text::FormatDateTime(DateTime(2026, 1, 7, 10, 0, 0).AddSeconds(-static_cast<double>(seconds))));
  }
  static bool Open(const char* name) { return Managers::UI().IsPopupVisible(name); }
  // Null while the popup has no instance, which the tests check before they use it.
  static Popup_OfflineReward* Popup() {
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_OfflineReward");
    return go ? go->GetComponent<Popup_OfflineReward>() : nullptr;
  }

  // Two stations' worth: 200 coins a serving in all.
  testing_support::StationEarning station{400};
};

TEST_F(OfflineReturnTest, TheTimeAwayPaysTheOpenStationsPricesAMinuteUpToTheCap) {
  struct Case {
    int64_t secondsAway;
    double timeBonus;  // minutes of the offline-time bonus
    bool popup;
    double coins;
    const char* shownTime;
  };
  // The station pays 200 coins a minute. 30 minutes give 6000; five hours are cut to 120 minutes
  // and give 24000. A bonus of 30.9 counts as 30 whole minutes, so 150 minutes give 30000. At 59
  // seconds there is no full minute and no popup.
  const Case cases[] = {
      {30 * 60, 0, true, 6000, "30m 0s"},
      {5 * 3600, 0, true, 24000, "2h 0m"},
      {5 * 3600, 30.9, true, 30000, "2h 30m"},
      {59, 0, false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAway);
    // Removes the tier of the previous case, which would otherwise lengthen the cap of the next.
    data().Model_DecoPoint_RewardList.clear();
    data().Client_DecoPoint_Reward.clear();
    if (c.timeBonus != 0) {
      Json_Model_DecoPoint_Reward tier;
      tier.Index = 1;
      tier.Effect_Kind = "Set_Effect_05";
      tier.Effect_Value = c.timeBonus;
      data().Model_DecoPoint_RewardList = {tier};
      auto claimed = std::make_shared<Json_Client_DecoPoint_Reward>();
      claimed->Index = 1;
      claimed->State = 2;
      data().Client_DecoPoint_Reward = {claimed};
    }
    // Makes every case a first return. Without it the cases after the first would skip the reward
    // and go straight to the chain.
    offline().FirstInit();
    // With the notice seen and the attendance taken, the chain opens neither of those popups over
    // the one under test.
    player().DailyNotice = true;
    player().IsAttendance = true;
    Away(c.secondsAway);
    offline().Init();
    RunFrames(4);
    ASSERT_EQ(Open("OfflineReward"), c.popup);
    if (!c.popup) continue;
    Popup_OfflineReward* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(offline().OfflineReward() == engine::BigNumber(c.coins)) << offline().OfflineReward().ToString();
    EXPECT_EQ(popup->_offlineTimeTMP->text(), c.shownTime);
    EXPECT_EQ(popup->_TimeUpgrade->activeSelf(), c.timeBonus != 0);
    // The bar shows the share of the base cap: 1800 / 7200 = 0.25, and full from two hours on.
    EXPECT_FLOAT_EQ(popup->_timeFill->fillAmount, c.secondsAway >= 7200 ? 1.0f : 0.25f);
    // Coins add up across the cases, so the payout is measured as a difference.
    const engine::BigNumber before = Managers::Game().Coin();
    popup->GetReward();
    EXPECT_TRUE(Managers::Game().Coin() == before + engine::BigNumber(c.coins));
    RunFor(1.5);
    EXPECT_FALSE(Open("OfflineReward"));
  }
}

TEST_F(OfflineReturnTest, TheAdvertTriplesTheRewardAndTheClaimStampsTheTimeAgain) {
  player().DailyNotice = true;
  player().IsAttendance = true;
  Away(30 * 60);
  offline().Init();
  RunFrames(4);
  ASSERT_NE(Popup(), nullptr);
  // Set around this one call, so that the reward is paid without an advert being played.
  Managers::IAP().Apply_RemoveAD = true;  // the advert's reward at once
  Popup()->GetADReward();
  Managers::IAP().Apply_RemoveAD = false;
  // 30 minutes at 200 coins give 6000, and three times that is 18000.
  EXPECT_TRUE(Managers::Game().Coin() == engine::BigNumber(18000));
  // The claim moves the stamp to the present, so the same half hour cannot be paid twice.
  EXPECT_EQ(*DataFinder::General().FindSavedTimeBy("OfflineTime", false)->EndTime, "01/07/2026 10:00:00");
  EXPECT_TRUE(Managers::Game().IsTouchBlock()) << "touches wait for the compare-save";
  RunFor(1.1);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  // A second return in the run shows only the chain.
  Away(3 * 3600);
  // FirstInit is not called again, so even three hours away bring no second popup.
  offline().Init();
  RunFrames(4);
  EXPECT_FALSE(Open("OfflineReward"));
  EXPECT_TRUE(LogContains("[Offline] First OfflineReward Return"));
}

TEST_F(OfflineReturnTest, AnUnreadableStampPaysNothingAndTheChainRuns) {
  // The text has the right shape but names a month, day and hour that do not exist, so the shape
  // alone is not enough to be read.
  Stamp("13/45/2026 99:00:00");
  player().DailyNotice = false;
  offline().Init();
  RunFrames(4);
  EXPECT_FALSE(Open("OfflineReward"));
  EXPECT_TRUE(LogContains("[OfflineReward] 시간 파싱 실패: 13/45/2026 99:00:00"));
  EXPECT_TRUE(Open("GameNotice")) << "the chain's first step";
}

TEST_F(OfflineRewardTest, TheStampIsReadOnlyInItsExactForm) {
  struct Case {
    const char* stamp;
    bool read;
  };
  // Only "MM/dd/yyyy HH:mm:ss": one-digit fields, other orders, spaces or a missing second fail.
  for (const Case& c : {Case{"01/07/2026 09:15:30", true}, Case{"1/7/2026 9:15:30", false},
                        Case{"2026-01-07 09:15:30", false}, Case{" 01/07/2026 09:15:30", false},
                        Case{"01/07/2026 09:15", false}, Case{"01/07/2026", false}}) {
    SCOPED_TRACE(c.stamp);
    Stamp(c.stamp);
    // Both logs are cleared for every stamp, so the counts of 0 or 1 below belong to this stamp
    // alone.
    ServerManager::ClearAuditLines();
    engine::Debug::ClearLines();
    EXPECT_EQ(offline().CheckGetableOffline(), c.read);
    EXPECT_EQ(AuditCount("OfflineReward", "TimeParse Fail", c.stamp), c.read ? 0 : 1);
    EXPECT_EQ(LogContains(std::string("[OfflineReward] 시간 파싱 실패: ") + c.stamp + " / 예외: "), !c.read);
    EXPECT_EQ(AuditCount("OfflineReward", "OffileRewardable"), c.read ? 1 : 0);
    // The return time goes through the same strict reading: the valid stamp gives 2670 seconds and
    // the others give 0.
    offline().SetReturnTime();
    EXPECT_EQ(offline().ReturnApplyTime.TotalSeconds(), c.read ? 44 * 60 + 30 : 0) << "the return reads it alike";
  }
}

TEST_F(OfflineReturnTest, TheChainOpensOnePopupAtATimeInItsOrder) {
  offline().firstOfflineReward = true;
  player().DailyNotice = false;
  player().IsAttendance = false;
  player().Level = 1;
  // Starts at the chain itself, without a reward before it. The notice comes first because it has
  // not been seen, and it appears some frames later, not within the call.
  offline().AfterOfflineCheck();
  EXPECT_FALSE(Open("GameNotice")) << "two frames later";
  RunFrames(3);
  EXPECT_TRUE(Open("GameNotice"));
  // The chain opens nothing further by itself here; the next step comes from another call to
  // AfterOfflineCheck.
  StandInPopup::Find("GameNotice")->Close();
  RunFrames(3);
  // The notice has been seen: level 1 skips the attendance, nothing is owed.
  player().DailyNotice = true;
  offline().AfterOfflineCheck();
  RunFrames(3);
  EXPECT_FALSE(Open("Attendance"));
  player().Level = 2;
  offline().AfterOfflineCheck();
  // Unlike the notice, the attendance is open as soon as the call returns.
  EXPECT_TRUE(Open("Attendance"));
}

TEST_F(OfflineReturnTest, AnOwedFeverEndsTheChainAndAsksForTheRemodelLessonUntilItsLineIsClear) {
  player().DailyNotice = true;
  player().IsAttendance = true;
  player().IsRemodelingReward = true;
  TutorialManager& tutorial = Managers::Tutorial();
  // After a restart: the manager starts afresh and the return runs the chain.
  auto line = DataFinder::General().FindClientTutorialCodeNameBy("Tutorial_28_Content_04");
  ASSERT_NE(line, nullptr);
  // An uncleared line means that the remodel lesson is still owed, which makes the fever ask for
  // it first.
  line->Clear = false;
  offline().FirstInit();
  offline().Init();
  RunFrames(4);
  // The key asks the fever for the remodel lesson, which starts by number.
  const std::vector<std::string>& trace = tutorial.Trace();
  const auto added = std::find(trace.begin(), trace.end(), "AddKey Remodel");
  ASSERT_NE(added, trace.end());
  // The search starts at the key, so the lesson must have started after the key was added.
  EXPECT_NE(std::find(added, trace.end(), "StartTutorial 26"), trace.end());
  EXPECT_FALSE(Open("Attendance"));
  // The lesson started above is ended by hand, with its line marked as clear, so that the second
  // check meets a finished lesson.
  tutorial.IsTutorial = false;
  line->Clear = true;
  offline().AfterOfflineCheck();
  EXPECT_FALSE(tutorial.ContainsKey(TutorialKey::Remodel)) << "the lesson is done: the fever alone";
  EXPECT_TRUE(Managers::Game().IsTouchBlock()) << "the fever starts";
}

TEST_F(OfflineReturnTest, ATutorialStopsTheReturn) {
  Managers::Tutorial().IsTutorial = true;
  // Half an hour away would pay 6000 coins, as the first payout case shows, so the missing popup
  // is due to the tutorial.
  Away(30 * 60);
  offline().Init();
  RunFrames(4);
  EXPECT_FALSE(Open("OfflineReward"));
  EXPECT_TRUE(LogContains("[Offline] OfflineReward Tutorial Return"));
}

}  // namespace
