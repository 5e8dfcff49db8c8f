// Whether the daily-mission records hold a running or completable mission.
#include <memory>
#include <vector>

#include "support/RecordFixture.h"

#include "missions/MissionManager.h"
#include "missions/MissionState.h"

namespace {

// Checks the two questions the mission manager answers from the daily records: whether a mission
// is running or claimable, and whether one is claimable. SetStates replaces the record list, and a
// plain manager that never loaded anything is then asked.
class MissionStateChecksTest : public testing_support::RecordTest {
 protected:
  void SetStates(const std::vector<int32_t>& states) {
    data().Client_DailyMissionList.clear();
    int32_t index = 0;
    for (int32_t state : states) {
      auto mission = std::make_shared<Json_Client_DailyMission>();
      mission->Index = ++index;
      mission->State = state;
      data().Client_DailyMissionList.push_back(mission);
    }
  }
};

// State 1 satisfies just the first question and state 2 satisfies both, so {3, 2} gives true twice
// and {0, 1, 3} gives true and false.
TEST_F(MissionStateChecksTest, RunningAndCompletableAreToldApart) {
  struct Case {
    std::vector<int32_t> states;
    bool exist;
    bool complatable;
  };
  const std::vector<Case> cases = {
      {{}, false, false},
      {{0, 3, 0}, false, false},  // not drawn and claimed missions do not count
      {{0, 1, 3}, true, false},
      {{3, 2}, true, true},
      {{1, 2, 1}, true, true},
      {{4, -1}, false, false},  // unknown states
  };
  // One manager serves all cases, so an answer remembered from an earlier list would show up as a
  // failure.
  MissionManager missions;
  for (const auto& c : cases) {
    SetStates(c.states);
    EXPECT_EQ(missions.ExistMission(), c.exist) << ::testing::PrintToString(c.states);
    EXPECT_EQ(missions.ExistComplatable(), c.complatable) << ::testing::PrintToString(c.states);
  }
}

TEST_F(MissionStateChecksTest, FollowsTheRecordsAsTheyChange) {
  SetStates({1});
  MissionManager missions;
  EXPECT_FALSE(missions.ExistComplatable());
  // The record changes behind the manager's back, with no call to tell it.
  data().Client_DailyMissionList[0]->State = static_cast<int32_t>(MissionState::Complatable);
  EXPECT_TRUE(missions.ExistComplatable());
  data().Client_DailyMissionList[0]->State = static_cast<int32_t>(MissionState::Complete);
  EXPECT_FALSE(missions.ExistMission());
}

}  // namespace
