// Saved-timer keepers and local notifications on the simulated clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/NotificationManager.h"
#include "core/ObserverManager.h"
#include "core/TimeKeeper.h"
#include "core/TimeManager.h"
#include "core/widgets/DataTimeNow.h"
#include "core/widgets/Timer.h"
#include "data/DataFinder.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/io/Preferences.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/text/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "server/ServerTime.h"
#include "support/RecordFixture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

using engine::DateTime;
using engine::platform::LocalNotifications;
using testing_support::RecordTest;

// The game clock stands still unless a test moves it, and the keeper's three events are written to
// one log, so both their order and their number can be checked. Tick stands for one periodic
// update and Resume for coming back after time away.
class TimeKeeperTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    engine::Engine::Get().clock.SetNow(DateTime(2026, 1, 7, 9, 0, 0));
    // Running frames must not move the clock, or the saved end times below would no longer be
    // exact.
    engine::Engine::Get().clock.SetFollowsFrames(false);
    auto* go = engine::GameObject::Create("Keeper");
    keeper = go->AddComponent<TimeKeeper>();
    keeper->eElapsed.Add(this, [this] { log.push_back("elapsed"); });
    keeper->eTimeCompleted.Add(this, [this] { log.push_back("completed"); });
    keeper->eApplyUnixTime.Add(this, [this] { log.push_back("applied"); });
  }
  // A bound keeper counts one second for each of these updates, whatever the clock says.
  void Tick() { ObserverManager::Raise(Managers::Time().ePeriodicUpdate); }
  void Resume(double awaySeconds) {
    // The clock has to be moved first, because the keeper reads it when the event arrives.
    engine::Engine::Get().clock.AdvanceSeconds(awaySeconds);
    ObserverManager::Raise(Managers::Observer().eUpdateTimer);
  }
  TimeKeeper* keeper = nullptr;
  std::vector<std::string> log;
};

TEST_F(TimeKeeperTest, CountsToTheTargetAndCompletesOnTheFollowingTick) {
  keeper->Init("ConstructionTest", 180);
  keeper->SetElapsedTime(179);
  keeper->Bind();
  keeper->Bind();  // a second bind changes nothing
  // Binding reports the elapsed time once. A single entry after two calls shows that the second
  // one neither reported again nor added another listener.
  EXPECT_EQ(log, (std::vector<std::string>{"elapsed"}));
  log.clear();
  Tick();
  // Reaching the target is reported as an ordinary tick; completion comes with the next one.
  EXPECT_EQ(keeper->ElapsedTime(), 180);
  EXPECT_EQ(log, (std::vector<std::string>{"elapsed"}));
  // The end time is the present time plus what is left. At 180 of 180 nothing is left, so it is
  // the clock's own 09:00:00.
  EXPECT_EQ(keeper->Data()->EndTime.value_or(""), "01/07/2026 09:00:00");
  log.clear();
  Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"elapsed", "completed"}));
  // Completion unbinds the keeper, so the tick after it is silent.
  EXPECT_FALSE(keeper->HasBind());
  log.clear();
  Tick();
  EXPECT_TRUE(log.empty());
}

TEST_F(TimeKeeperTest, CatchesUpAfterAPauseAndNeverGoesNegative) {
  keeper->Init("ExpansionTest", 660);
  keeper->SetElapsedTime(600);
  keeper->Bind();
  Tick();  // stamps the row: 601 elapsed, 59 left
  log.clear();
  // The row was stamped to end at 09:00:59. After 600 s away it is 09:10:00, which is 541 s past
  // that end, and 660 + 541 gives 1201.
  Resume(600);
  EXPECT_EQ(keeper->ElapsedTime(), 1201);
  // Catching up may go past the target without completing. Completion is still left to the next
  // tick.
  EXPECT_EQ(log, (std::vector<std::string>{"applied"}));
  log.clear();
  Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"elapsed", "completed"}));

  // A clock that went backwards takes time off, down to 0.
  keeper->Init("BackwardsTest", 100);
  keeper->SetElapsedTime(5);
  keeper->Bind();
  Tick();
  // The tick brought the count to 6, and going back an hour would make it -3594, so it is held at
  // 0.
  engine::Engine::Get().clock.AdvanceSeconds(-3600);
  keeper->ApplyUnixTime();
  EXPECT_EQ(keeper->ElapsedTime(), 0);
}

TEST_F(TimeKeeperTest, SkipsResetsAndUnbinding) {
  keeper->Init("SkipTest", 1800);
  keeper->SetElapsedTime(1200);
  keeper->Bind();
  log.clear();
  // The skip is added to the elapsed time: 1200 + 1800 is 3000, which leaves -1200 of 1800. The
  // remaining time isn't held at 0, and nothing is reported until the next tick.
  keeper->ReduceTime(1800);
  EXPECT_EQ(keeper->RemainingTime(), -1200);
  EXPECT_TRUE(log.empty());
  Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"elapsed", "completed"}));

  keeper->Init("ResetTest", 100);
  keeper->SetElapsedTime(40);
  keeper->ResetTime();
  keeper->ReduceTime(1);
  // The count is 1 and not 41, so the reset cleared the 40 s before the skip was added.
  EXPECT_EQ(keeper->ElapsedTime(), 1);

  // An unbound keeper no longer follows resumes.
  keeper->Bind();
  keeper->Unbind();
  log.clear();
  Resume(60);
  EXPECT_TRUE(log.empty());

  // The row outlives the keeper: a new keeper of the same name continues the count.
  auto* other = engine::GameObject::Create("Other")->AddComponent<TimeKeeper>();
  // Rows are found by name. The 60 s that passed while the first keeper was unbound were not
  // counted, so the new one starts from 1.
  other->Init("ResetTest", 100);
  EXPECT_EQ(other->ElapsedTime(), 1);
}

TEST_F(TimeKeeperTest, NotificationsFollowTheOptionAndTheNightRule) {
  NotificationManager& n = Managers::Notification();
  n.Init();
  ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
  EXPECT_EQ(LocalNotifications::Channels()[0].id, "channel_id");
  EXPECT_TRUE(LogContains("!!! Notifaction Android Init"));

  struct Case {
    DateTime now;
    int64_t delay;
    bool nightOption;
    bool scheduled;
  };
  // The night rule looks at the time of firing, not of sending: a message sent at 06:00 for 09:00
  // goes out. Sent at 07:30, a delay of 1799 s falls at 07:59:59 and is held back, while 1800 s
  // falls at 08:00:00 and passes. 23:00 itself already counts as night.
  const Case cases[] = {
      {DateTime(2026, 1, 7, 21, 0, 0), 3 * 3600, false, false},  // fires at 00:00
      {DateTime(2026, 1, 7, 21, 0, 0), 3 * 3600, true, true},
      {DateTime(2026, 1, 7, 6, 0, 0), 3 * 3600, false, true},   // fires at 09:00
      {DateTime(2026, 1, 7, 22, 30, 0), 1800, false, false},    // 23:00 is night
      {DateTime(2026, 1, 7, 7, 30, 0), 1799, false, false},     // 07:59 is night
      {DateTime(2026, 1, 7, 7, 30, 0), 1800, false, true},      // 08:00 is day
  };
  for (const Case& c : cases) {
    engine::Engine::Get().clock.SetNow(c.now);
    // The option is changed after Init, so Send has to read it afresh for each message.
    engine::PlayerPrefs::SetInt("NightNotification", c.nightOption ? 1 : 0);
    // Clearing the list first makes the count below belong to this case alone.
    LocalNotifications::Clear();
    n.Send("T", "D", c.delay);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), c.scheduled ? 1u : 0u) << engine::text::FormatDateTime(c.now);
  }
  EXPECT_TRUE(LogContains("!!! Night Notifaction Send Skip"));
  EXPECT_TRUE(LogContains("!!! Notifaction Android Send : T / D"));

  // The player's own switch is off now. The night rule would also hold back a message for 07:31,
  // so the log text is what shows that this switch stopped it.
  data().PlayerData()->Notification = false;
  LocalNotifications::Clear();
  n.Send("T", "D", 60);
  EXPECT_TRUE(LocalNotifications::Scheduled().empty());
  EXPECT_TRUE(LogContains("!!! Notifaction Skip"));
}

TEST_F(TimeKeeperTest, PauseSchedulesTheCampfireAndTheShopRotation) {
  NotificationManager& n = Managers::Notification();
  engine::Engine::Get().clock.SetNow(DateTime(2026, 1, 7, 10, 0, 0));
  // Night messages are allowed, so the night rule can't be the reason for a missing notification
  // here.
  engine::PlayerPrefs::SetInt("NightNotification", 1);
  // The second argument asks for the row to be created when there is none; with false it is just
  // looked up.
  auto rotation = DataFinder::General().FindSavedTimeBy("ShopPopup_Customize", true);
  rotation->EndTime = engine::text::FormatDateTime(DateTime(2026, 1, 7, 9, 0, 0));
  rotation->SavedTime = 3600;
  LocalNotifications::Clear();
  n.PauseSendNotification();
  // No campfire timer yet: it is created with 0 s and sends nothing; the rotation has 7200 s left.
  EXPECT_NE(DataFinder::General().FindSavedTimeBy("Campfire", false), nullptr);
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  // 7200 s from 10:00 is 12:00.
  EXPECT_EQ(LocalNotifications::Scheduled()[0].fireTime, DateTime(2026, 1, 7, 12, 0, 0));

  // This saved time leaves the rotation nothing to announce, so the one message is the campfire's,
  // 600 s after 10:00.
  rotation->SavedTime = 14400;
  DataFinder::General().FindSavedTimeBy("Campfire", false)->SavedTime = 600;
  LocalNotifications::Clear();
  n.PauseSendNotification();
  ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
  EXPECT_EQ(LocalNotifications::Scheduled()[0].fireTime, DateTime(2026, 1, 7, 10, 10, 0));
  n.CancelAll();
  EXPECT_TRUE(LogContains("!!! Notifaction Android Cancle"));
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
}

TEST_F(TimeKeeperTest, TheClockWidgetsShowTheDeviceTimeAndTurnTheirHands) {
  // The hour and minute labels follow the device's clock, not the game clock.
  engine::Engine::Get().clock.SetNow(DateTime(2026, 1, 7, 7, 5, 0));
  // The two clocks differ in both hour and minute, so a label that read the wrong one would be
  // caught.
  ServerTime::SetSimulatedTime(DateTime(2026, 1, 7, 18, 45, 0));
  auto* clock = engine::GameObject::Create("Clock");
  auto* hh = engine::GameObject::Create("HH", clock)->AddComponent<engine::ui::Text>();
  auto* mm = engine::GameObject::Create("mm", clock)->AddComponent<engine::ui::Text>();
  auto* now = clock->AddComponent<DataTimeNow>();
  now->mTxt_HH = engine::Handle<engine::ui::Text>(hh);
  now->mTxt_mm = engine::Handle<engine::ui::Text>(mm);
  RunFrames(2);
  // Both labels are padded to two digits.
  EXPECT_EQ(hh->text(), "07");
  EXPECT_EQ(mm->text(), "05");

  auto* face = engine::GameObject::Create("Timer");
  auto* first = engine::GameObject::Create("Hand_1", face);
  auto* second = engine::GameObject::Create("Hand_2", face);
  auto* timer = face->AddComponent<Timer>();
  timer->_clockHands = {engine::Handle<engine::GameObject>(first), engine::Handle<engine::GameObject>(second)};
  // The angles are checked against ranges and not fixed values, so the start is repeated 20 times.
  // The first hand stays within -360 to -180 and the second within -180 to 0, so they begin in
  // different halves of the face. No frame runs in between, so the angles read are the ones
  // Start_Timer set.
  for (int round = 0; round < 20; ++round) {
    timer->Start_Timer();
    const float a = first->transform().localEulerAngles().z, b = second->transform().localEulerAngles().z;
    EXPECT_TRUE(a >= -360 && a <= -180) << a;
    EXPECT_TRUE(b >= -180 && b <= 0) << b;
    EXPECT_EQ(a, static_cast<float>(static_cast<int>(a)));  // whole degrees
  }
  EXPECT_TRUE(engine::tween::IsTweening(first));
  // A few frames let the tweens turn the hands away from their start, so the zero angles below
  // must come from Stop_Timer, which also ends both tweens.
  RunFrames(3);
  timer->Stop_Timer();
  EXPECT_FALSE(engine::tween::IsTweening(first));
  EXPECT_FALSE(engine::tween::IsTweening(second));
  EXPECT_EQ(first->transform().localEulerAngles(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(second->transform().localEulerAngles(), engine::Vector3(0, 0, 0));
}

}  // namespace
