// Game time: the daily and weekly reset moments, the resets, saved-timer stamps and the
// one-second tick, on the simulated clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/SceneManagerEx.h"
#include "core/TimeManager.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/GeneralDataHandler.h"
#include "engine/host/Engine.h"
#include "engine/text/Format.h"
#include "server/ServerTime.h"
#include "support/RecordFixture.h"
#include "state/records/Json_Client_Player.h"
#include "state/records/Json_Client_SavedTime.h"

namespace {

using engine::DateTime;
using testing_support::RecordTest;

// SetUp binds the tables before the first dump load, and the null check comes last because the
// tests dereference player() directly. In Google Test a fatal failure in SetUp skips the test
// body, so no test runs on a half-built store.
class TimeManagerTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    ASSERT_TRUE(BindAllTables());
    data().FirstDumpLoad();
    ASSERT_NE(player(), nullptr);
  }
  // The record is looked up again at each call and not held in a field, so a test reads the one
  // the data manager has at that moment.
  Json_Client_Player* player() { return data().PlayerData(); }
  TimeManager& time() { return Managers::Time(); }
  void SetClock(DateTime local) { engine::Engine::Get().clock.SetNow(local); }
  // Moments are saved as text, so expected values go through the same formatter and are compared
  // as strings.
  static std::string Text(DateTime t) { return engine::text::FormatDateTime(t); }
};

// With both saved moments cleared, Init has to work them out from the clock alone. Wednesday 09:00
// gives noon the same day, and Wednesday 13:00 gives noon on Thursday. On a Monday at 09:00 the
// weekly moment is the 19th, not noon that day, although that noon is still ahead.
TEST_F(TimeManagerTest, FirstStartMoments) {
  struct Case {
    DateTime now;
    DateTime daily;
    DateTime weekly;
  };
  // 2026-01-05 is a Monday.
  const Case cases[] = {
      {DateTime(2026, 1, 7, 9, 0, 0), DateTime(2026, 1, 7, 12, 0, 0), DateTime(2026, 1, 12, 12, 0, 0)},   // Wednesday
      {DateTime(2026, 1, 7, 13, 0, 0), DateTime(2026, 1, 8, 12, 0, 0), DateTime(2026, 1, 12, 12, 0, 0)},  // after noon
      {DateTime(2026, 1, 11, 9, 0, 0), DateTime(2026, 1, 11, 12, 0, 0), DateTime(2026, 1, 12, 12, 0, 0)}, // Sunday
      {DateTime(2026, 1, 12, 9, 0, 0), DateTime(2026, 1, 12, 12, 0, 0), DateTime(2026, 1, 19, 12, 0, 0)}, // Monday
      {DateTime(2026, 12, 30, 9, 0, 0), DateTime(2026, 12, 30, 12, 0, 0), DateTime(2027, 1, 4, 12, 0, 0)}, // next year
  };
  for (const Case& c : cases) {
    SetClock(c.now);
    // The cases share one player record, so both texts are emptied each time. Otherwise Init would
    // find the moments that the case before it stored.
    player()->NextDailyDate.clear();
    player()->NextWeeklyDate.clear();
    time().Init();
    EXPECT_EQ(player()->NextDailyDate, Text(c.daily)) << Text(c.now);
    EXPECT_EQ(player()->NextWeeklyDate, Text(c.weekly)) << Text(c.now);
    EXPECT_TRUE(time()._isUpdate);
    // The countdown is in seconds to the daily moment: 09:00 to noon is 10800, and 13:00 to the
    // next noon is 82800.
    EXPECT_NEAR(time()._curDailyTime, (c.daily - c.now).TotalSeconds(), 1.0);
  }
  EXPECT_TRUE(files().Exists(DumpFile("Player")));
}

TEST_F(TimeManagerTest, TheDailyResetFallsAtNoonOnceInTheTown) {
  SetClock(DateTime(2026, 1, 7, 9, 0, 0));
  // Init runs before the observers are added, so the moments it builds for 09:00 cannot add
  // entries to the raised list.
  time().Init();
  Managers::Scene().CurrentSceneType = SceneType::Main;
  std::vector<std::string> raised;
  Managers::Observer().eUpdateDaily.Add(this, [&] { raised.push_back("eUpdateDaily"); });
  Managers::Observer().eEventNotice.Add(this, [&] { raised.push_back("eEventNotice"); });
  // Both values are set to something other than what the reset leaves (8 and false), so a reset
  // that skipped them would fail the checks below.
  player()->ShopRoulletCount = 1;
  player()->IsAttendance = true;

  // Long frames keep the run short: three hours take 32400 frames at a third of a second, against
  // 648000 at 60 a second.
  host().SetFrameDelta(1.0 / 3.0);
  // This stops at 11:59:58. The next four seconds cross noon and end at 12:00:02, so the reset is
  // pinned to a window of four seconds.
  RunFor(3 * 3600 - 2);
  EXPECT_EQ(time().DailyResetCount(), 0);
  RunFor(4);
  EXPECT_EQ(time().DailyResetCount(), 1);
  // Comparing the whole list checks the order as well as the count: the daily event comes first,
  // the notice second, each raised once.
  EXPECT_EQ(raised, (std::vector<std::string>{"eUpdateDaily", "eEventNotice"}));
  EXPECT_EQ(player()->NextDailyDate, Text(DateTime(2026, 1, 8, 12, 0, 0)));
  EXPECT_EQ(player()->ShopRoulletCount, 8);
  EXPECT_FALSE(player()->IsAttendance);
  // The countdown was set again at noon and has run for two seconds, which leaves 86398.
  EXPECT_NEAR(time()._curDailyTime, 24 * 3600.0 - 2, 1.0);
}

// At 09:00 on the 7th, the daily noons of the 4th, 5th and 6th have passed, which makes three
// resets and leaves noon on the 7th as the next. Of the weekly noons only the 5th has passed, so
// the weekly event is raised once.
TEST_F(TimeManagerTest, MissedResetsRunOnceEachAtStart) {
  SetClock(DateTime(2026, 1, 7, 9, 0, 0));
  player()->NextDailyDate = Text(DateTime(2026, 1, 4, 12, 0, 0));
  player()->NextWeeklyDate = Text(DateTime(2026, 1, 5, 12, 0, 0));
  int weekly = 0;
  // The handler has to be in place before Init, because the missed resets run inside that call.
  Managers::Observer().eUpdateWeekly.Add(this, [&] { ++weekly; });
  time().Init();
  EXPECT_EQ(time().DailyResetCount(), 3);
  EXPECT_EQ(player()->NextDailyDate, Text(DateTime(2026, 1, 7, 12, 0, 0)));
  EXPECT_EQ(weekly, 1);
  EXPECT_EQ(player()->NextWeeklyDate, Text(DateTime(2026, 1, 12, 12, 0, 0)));
}

// The catch-up is capped. Ten years of missed days would be more than 3600 daily resets, yet eight
// run, and five weekly ones, and the next moments still land on the coming noon and Monday.
TEST_F(TimeManagerTest, AMomentLongPastCatchesUpOverTheLastResetsOnly) {
  struct Case {
    const char* daily;
    const char* weekly;
  };
  // Ten years away, and the calendar's first day (a stored date gone wrong).
  const Case cases[] = {{"01/07/2016 12:00:00", "01/04/2016 12:00:00"},
                        {"01/01/0001 12:00:00", "01/01/0001 12:00:00"}};
  for (const Case& c : cases) {
    SetClock(DateTime(2026, 1, 7, 9, 0, 0));
    player()->NextDailyDate = c.daily;
    player()->NextWeeklyDate = c.weekly;
    int weekly = 0;
    Managers::Observer().eUpdateWeekly.Add(this, [&] { ++weekly; });
    // The reset count carries on from one case to the next, so the difference is checked and not
    // the total.
    const int before = time().DailyResetCount();
    time().Init();
    EXPECT_EQ(time().DailyResetCount() - before, 8) << c.daily;
    EXPECT_EQ(player()->NextDailyDate, Text(DateTime(2026, 1, 7, 12, 0, 0))) << c.daily;
    EXPECT_EQ(weekly, 5) << c.weekly;
    EXPECT_EQ(player()->NextWeeklyDate, Text(DateTime(2026, 1, 12, 12, 0, 0))) << c.weekly;
    // The handler holds a reference to this pass's local counter. Left registered, it would write
    // to a dead variable when Init raises the event in the next pass.
    Managers::Observer().eUpdateWeekly.Remove(this);
  }
}

// A moment that does not read, or lies more than a period ahead (a day; a week for the weekly
// one), is no moment a reset made: it is built again as on a first start and saved. One a period
// ahead at most stands.
TEST_F(TimeManagerTest, AnUnreadableOrFarAheadMomentIsRebuiltAndSaved) {
  struct Case {
    const char* daily;
    const char* weekly;
    DateTime dailyAfter;
    DateTime weeklyAfter;
  };
  // These are the moments a first start at 09:00 on the 7th would give. The third case is one
  // second over the limit, 24 hours and 1 second for the daily moment, and is rebuilt to them.
  const DateTime today(2026, 1, 7, 12, 0, 0), monday(2026, 1, 12, 12, 0, 0);
  const Case cases[] = {
      {"not a date", "13/45/2026 99:00:00", today, monday},
      {"12/31/2099 12:00:00", "12/31/2099 12:00:00", today, monday},
      {"01/08/2026 09:00:01", "01/14/2026 09:00:01", today, monday},
      // A day and a week ahead, to the second: kept.
      {"01/08/2026 09:00:00", "01/14/2026 09:00:00", DateTime(2026, 1, 8, 9, 0, 0), DateTime(2026, 1, 14, 9, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.daily);
    SetClock(DateTime(2026, 1, 7, 9, 0, 0));
    player()->NextDailyDate = c.daily;
    player()->NextWeeklyDate = c.weekly;
    // The dump is removed first, so finding it after Init proves that this call wrote it.
    files().DeleteFile(DumpFile("Player"));
    time().Init();
    EXPECT_EQ(player()->NextDailyDate, Text(c.dailyAfter));
    EXPECT_EQ(player()->NextWeeklyDate, Text(c.weeklyAfter));
    // The count is not cleared between cases, so zero here also means that no earlier case ran a
    // reset. Rebuilding a moment does not count as one.
    EXPECT_EQ(time().DailyResetCount(), 0);
    EXPECT_NEAR(time()._curDailyTime, (c.dailyAfter - DateTime(2026, 1, 7, 9, 0, 0)).TotalSeconds(), 1.0);
    // Only the kept case has a daily moment other than noon on the 7th, so comparing with it tells
    // whether a save is expected.
    const bool rebuilt = c.dailyAfter == today;
    EXPECT_EQ(files().Exists(DumpFile("Player")), rebuilt) << "a rebuilt moment is saved at once";
    if (rebuilt) {
      // The new text must be in the dump, which shows that the save came after the moment was
      // rebuilt.
      EXPECT_NE(ReadDump("Player").data.find(Text(today)), std::string::npos);
    }
  }
}

TEST_F(TimeManagerTest, StampsAndElapsedSeconds) {
  // Stamps keep whole seconds: a moment 90.9 s before 09:00:00.900 is stamped 08:58:30.
  SetClock(DateTime(2026, 1, 7, 9, 0, 0, 900));
  // The exact figures below need a clock that stands still, since they are all counted from
  // 09:00:00.900.
  engine::Engine::Get().clock.SetFollowsFrames(false);
  // Empty or blank text counts as no time elapsed and does not fail.
  EXPECT_EQ(TimeManager::LoadUnixTime(""), 0);
  EXPECT_EQ(TimeManager::LoadUnixTime("   "), 0);
  const DateTime past = ServerTime::Now().AddSeconds(-90.9);
  EXPECT_EQ(TimeManager::LoadUnixTime(engine::text::FormatDateTime(past)), 90);
  // A moment in the future gives a negative value, truncated toward zero: -29.1 s is -29.
  EXPECT_EQ(TimeManager::LoadUnixTime(Text(ServerTime::Now().AddSeconds(30))), -29);

  // The duration loses its fraction, 42.7 to 42, just as the stamp loses the 0.9 seconds of the
  // clock.
  time().UpdateNowTime("Campfire", 42.7f);
  auto campfire = DataFinder::General().FindSavedTimeBy("Campfire", false);
  ASSERT_NE(campfire, nullptr);
  EXPECT_EQ(campfire->EndTime.value_or(""), "01/07/2026 09:00:00");
  EXPECT_EQ(campfire->SavedTime, 42);

  // "EventNotice" is written only by its own operation; nothing is stamped during a scene change.
  auto notice = DataFinder::General().FindSavedTimeBy("EventNotice", true);
  auto offline = DataFinder::General().FindSavedTimeBy("OfflineTime", true);
  // Both stamps are cleared, so a value found later can only come from the calls that follow.
  notice->EndTime.reset();
  offline->EndTime.reset();
  time().UpdateNowTime("EventNotice");
  EXPECT_FALSE(notice->EndTime.has_value());
  // This operation stores a moment two hours ahead of the clock, 11:00 for 09:00, and not the
  // current time.
  time().SaveTime_EventNotice();
  EXPECT_EQ(notice->EndTime.value_or(""), "01/07/2026 11:00:00");
  data().IsDataLoading = true;
  time().UpdateNowTime("OfflineTime");
  EXPECT_FALSE(offline->EndTime.has_value());
  // The flag has to go down again before the second call. The same call with the same name then
  // stamps, so the loading flag alone held it back.
  data().IsDataLoading = false;
  time().UpdateNowTime("OfflineTime");
  EXPECT_EQ(offline->EndTime.value_or(""), "01/07/2026 09:00:00");
  EXPECT_TRUE(LogContains("[Time] Update OfflineTime"));

  time().ChangeFirstAccessDate();
  EXPECT_EQ(player()->FirstAccessDate, "01/07/2026");
}

TEST_F(TimeManagerTest, TheOneSecondTickStampsTheSceneTimerAndCountsPlayTime) {
  struct Case {
    SceneType scene;
    const char* timer;
  };
  // The timer names are lookup keys and must match the stored spelling letter for letter,
  // including "PlayHouseSene".
  const Case cases[] = {{SceneType::Main, "MainScene"}, {SceneType::PlayerHouse, "PlayHouseSene"}, {SceneType::Travel, ""}};
  for (const Case& c : cases) {
    Managers::Scene().CurrentSceneType = c.scene;
    int ticks = 0;
    // The handler from the pass before counts into a variable that no longer exists, so it is
    // removed before a new one is added.
    time().ePeriodicUpdate.Clear();
    time().ePeriodicUpdate.Add(this, [&] { ++ticks; });
    const double playTime = player()->PlayTime;
    time().StartAutoSave();
    // The loop waits five frames and then one second, so its first tick falls on frame 65.
    // StartAutoSave is called again for each scene without a stop, and a loop left from the scene
    // before would tick within these 64 frames.
    RunFrames(5 + 59);
    EXPECT_EQ(ticks, 0) << c.timer;
    RunFrames(1);
    EXPECT_EQ(ticks, 1) << c.timer;
    EXPECT_EQ(player()->PlayTime, playTime + 1);
    // Scenes without a timer of their own stamp the saved timer with the empty name.
    auto timer = DataFinder::General().FindSavedTimeBy(c.timer, false);
    ASSERT_NE(timer, nullptr) << c.timer;
    EXPECT_EQ(timer->CodeName, c.timer);
    EXPECT_TRUE(timer->EndTime.has_value()) << c.timer;
    RunFor(2);
    EXPECT_EQ(ticks, 3) << c.timer;
  }
  EXPECT_TRUE(files().Exists(DumpFile("SavedTime")));
  time().StopAutoSave();
}

TEST_F(TimeManagerTest, TheFirstCompareSaveComesFiveFramesAndThreeHundredSecondsAfterTheSceneStarts) {
  ASSERT_NE(Managers::Server(), nullptr);
  // Compare saves are counted by their log line, so changing that text breaks this test.
  auto compareSaves = [&] { return LogCount("[DumpSave] Start CompareSave"); };
  // Only the 300-second loop is watched: StopAutoSave ends the one-second loop and leaves it.
  time().StartAutoSave();
  time().StopAutoSave();
  // This is frame 18005. The run stops one frame short of it, then goes two frames on, which
  // allows the save to fall one frame late.
  const int firstAt = 5 + 300 * 60;  // frames of 1/60 s
  RunFrames(firstAt - 1);
  EXPECT_EQ(compareSaves(), 0);
  RunFrames(2);
  EXPECT_EQ(compareSaves(), 1);
  host().SetFrameDelta(0.1);
  // Together the two runs cover 300.1 seconds, so the second save is shown to need the full
  // interval after the first.
  RunFor(299.8);
  EXPECT_EQ(compareSaves(), 1);
  RunFor(0.3);
  EXPECT_EQ(compareSaves(), 2);

  // A new scene start restarts the count from its own start.
  RunFor(100);
  // The old count had 200 seconds left, so it would have saved within the next 250. None comes,
  // and the new count is due after 300 seconds and five frames of 0.1 seconds, or 300.5, inside
  // the 310 run here.
  time().StartAutoSave();
  time().StopAutoSave();
  RunFor(250);
  EXPECT_EQ(compareSaves(), 2);
  RunFor(60);
  EXPECT_EQ(compareSaves(), 3);
}

}  // namespace
