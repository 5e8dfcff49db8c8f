// The daily and weekly mission lists: the first load of a fresh player, the fixed daily draw by
// level, the weekly rows on load, and counting into rows of every state.
#include "missions/MissionTestFixture.h"

#include <vector>

#include "core/Managers.h"
#include "core/ObserverManager.h"

namespace {

using testing_support::MissionTest;

// Adds a view of the daily rows by state to the mission fixture, since what the draw decides shows
// up as the state of the record's rows.
class DailyMissionDrawTest : public MissionTest {
 protected:
  // The indexes of the daily rows (below 200) in that state.
  static std::vector<int32_t> DailyIn(MissionState state) {
    // The result keeps the order of the record's list and is not sorted, so the expected vectors
    // in the tests also fix that order.
    std::vector<int32_t> out;
    for (const auto& m : Managers::Data().Client_DailyMissionList)
      if (m->Index < 200 && m->State == static_cast<int32_t>(state)) out.push_back(m->Index);
    return out;
  }
};

// Setting the rows to Inactive with no progress, weekly ones included, stands for a player who has
// not drawn yet. The first Load() draws the daily rows, starts the weekly ones and saves; a second
// one finds running rows and must not draw again.
TEST_F(DailyMissionDrawTest, AFreshPlayerDrawsOnceOnLoad) {
  for (const auto& row : data().Client_DailyMissionList) {
    row->State = State(MissionState::Inactive);
    row->CurrentCount = 0;
  }
  // Emptied first, so that the count of the draw message covers this one Load().
  engine::Debug::ClearLines();
  MissionManager& missions = Managers::Mission();
  missions.Load();
  EXPECT_EQ(engine::Debug::Count("[Mission] Not Mission New Draw"), 1);
  // The first "Main" (not the second), the first "Sub" and the level-0 "Daily" rows.
  EXPECT_EQ(DailyIn(MissionState::Running), (std::vector<int32_t>{1, 2, 101, 102, 103}));
  EXPECT_EQ(Indexes(missions.DailyMissionList), (std::vector<int32_t>{1, 2, 101, 102, 103}));
  EXPECT_EQ(Indexes(missions.WeeklyMissionList), (std::vector<int32_t>{200, 201, 202, 203, 204, 205, 206, 207}));
  for (const auto& weekly : missions.WeeklyMissionList) EXPECT_EQ(weekly->State, State(MissionState::Running));
  EXPECT_TRUE(SavedSinceLast("DailyMission"));
  // The lists hold the record's own rows.
  EXPECT_EQ(missions.DailyMissionList[0], Row(1));

  engine::Debug::ClearLines();
  missions.Load();
  EXPECT_EQ(engine::Debug::Count("[Mission] Not Mission New Draw"), 0);
}

// The draw depends on the level alone and a higher level just adds rows: 104 joins at 3, 105 and
// 106 at 5, and 107 at 8. Level 4 gives the same set as level 3.
TEST_F(DailyMissionDrawTest, TheDrawFollowsThePlayersLevel) {
  struct Case {
    int32_t level;
    std::vector<int32_t> running;
  };
  const Case cases[] = {
      {1, {1, 2, 101, 102, 103}},
      {3, {1, 2, 101, 102, 103, 104}},
      {4, {1, 2, 101, 102, 103, 104}},
      {5, {1, 2, 101, 102, 103, 104, 105, 106}},
      {8, {1, 2, 101, 102, 103, 104, 105, 106, 107}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Player().Level = c.level;
    // Both rows are spoiled before the draw to show that it rewrites old state: the 7 on row 101
    // must drop to 0, and row 3 must go back from Running to Inactive.
    Row(101)->CurrentCount = 7;
    Row(3)->State = State(MissionState::Running);
    Managers::Mission().DrawDailyMission();
    EXPECT_EQ(DailyIn(MissionState::Running), c.running);
    EXPECT_EQ(Row(101)->CurrentCount, 0);
    EXPECT_EQ(Row(3)->State, State(MissionState::Inactive)) << "a second Main row is never drawn";
  }
}

// Separates the record from the manager's list. The draw at level 5 sets row 105 running in the
// record, but DailyMissionList keeps its five entries until Load() rebuilds it with eight.
TEST_F(DailyMissionDrawTest, ARowThatBecomesEligibleCountsButJoinsTheListOnlyOnTheNextLoad) {
  MissionManager& missions = Managers::Mission();
  // These two weekly values differ from a fresh row, so the checks after the draw would notice if
  // it reset weekly rows as well.
  Row(200)->State = State(MissionState::Complatable);
  Row(201)->CurrentCount = 40;
  Player().Level = 5;
  missions.DrawDailyMission();
  EXPECT_EQ(Row(105)->State, State(MissionState::Running));
  EXPECT_EQ(Indexes(missions.DailyMissionList), (std::vector<int32_t>{1, 2, 101, 102, 103}));
  EXPECT_EQ(Row(200)->State, State(MissionState::Complatable)) << "weekly rows are untouched";
  EXPECT_EQ(Row(201)->CurrentCount, 40);
  // Row 105 takes the count although the list does not hold it yet, so counting does not depend on
  // DailyMissionList.
  missions.ReceiveReport("Resident_Gift", 1);
  EXPECT_EQ(Row(105)->CurrentCount, 1);
  missions.Load();
  EXPECT_EQ(Indexes(missions.DailyMissionList), (std::vector<int32_t>{1, 2, 101, 102, 103, 104, 105, 106}));
}

// Load() changes a weekly row just when it is Inactive. A running, claimable or claimed row keeps
// its state, so loading again within the week does not reopen a claimed mission.
TEST_F(DailyMissionDrawTest, LoadRunsIdleWeeklyRowsAndKeepsTheOthers) {
  struct Case {
    MissionState saved;
    MissionState loaded;
  };
  const Case cases[] = {{MissionState::Inactive, MissionState::Running},
                        {MissionState::Running, MissionState::Running},
                        {MissionState::Complatable, MissionState::Complatable},
                        {MissionState::Complete, MissionState::Complete}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.saved));
    Row(203)->State = State(c.saved);
    Managers::Mission().Load();
    EXPECT_EQ(Row(203)->State, State(c.loaded));
  }
}

// A report adds to a running row and leaves the other states alone. With target 5, a count of 1
// plus 2 gives 3 and keeps running, while 3 plus 2 gives 5 and turns the row claimable.
TEST_F(DailyMissionDrawTest, CountsGoOnlyIntoRunningRows) {
  struct Case {
    MissionState state;
    int32_t before;
    int32_t report;
    int32_t after;
    MissionState then;
  };
  // Get_Tip's target is 5.
  const Case cases[] = {
      {MissionState::Running, 1, 2, 3, MissionState::Running},
      {MissionState::Running, 3, 2, 5, MissionState::Complatable},
      {MissionState::Complatable, 5, 3, 5, MissionState::Complatable},
      {MissionState::Complete, 5, 3, 5, MissionState::Complete},
      {MissionState::Inactive, 0, 3, 0, MissionState::Inactive},
  };
  int completable = 0;
  // The handler refers to a local variable, so it has to be removed before the test returns.
  Managers::Mission().eComplatable.Add(this, [&] { ++completable; });
  for (const Case& c : cases) {
    // Multiplying the state by ten and adding the old count gives the two Running cases different
    // trace numbers.
    SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.before);
    Row(102)->State = State(c.state);
    Row(102)->CurrentCount = c.before;
    Managers::Mission().UpdateRegularMissionCount("Get_Tip", c.report);
    EXPECT_EQ(Row(102)->CurrentCount, c.after);
    EXPECT_EQ(Row(102)->State, State(c.then));
    // A save is expected in each case, also where the row took no count.
    EXPECT_TRUE(SavedSinceLast("DailyMission"));
  }
  // One event for five cases: it comes from the step from 3 to 5, and a report to a row that is
  // already claimable does not raise it again.
  EXPECT_EQ(completable, 1);
  Managers::Mission().eComplatable.RemoveAllOf(this);
}

// The first pass starts from claimed rows, the second from rows just drawn. Both must end with the
// same running set and a zero count, so a repeated reset does no harm.
TEST_F(DailyMissionDrawTest, TheResetsDrawTwiceWithTheSameResult) {
  Row(101)->State = State(MissionState::Complete);
  Row(101)->CurrentCount = 10;
  Row(1)->State = State(MissionState::Complete);
  for (int draw = 0; draw < 2; ++draw) {
    Managers::Mission().DrawDailyMission();
    EXPECT_EQ(DailyIn(MissionState::Running), (std::vector<int32_t>{1, 2, 101, 102, 103}));
    EXPECT_EQ(Row(101)->CurrentCount, 0);
  }
}

}  // namespace
