// The level-up mission checks that the profile card reads.
#include "support/RecordFixture.h"

#include <string>
#include <utility>
#include <vector>

#include "missions/LevelUpMissionManager.h"

namespace {

using testing_support::RecordTest;

// Checks the three figures computed from the next level's mission list: the fill, whether a claim
// is open, and whether the level-up is ready. One table-driven test writes CurrentMissionList and
// DecoPoint directly, so no record text or Init takes part and each row holds its whole input.
class LevelUpMissionChecksTest : public RecordTest {};

LevelUpMissionData Mission(std::string name, int32_t count, int32_t target, bool claimed) {
  LevelUpMissionData mission;
  mission.TargetLv = 4;
  mission.MissionName = std::move(name);
  mission.CurrentCount = count;
  mission.SuccessCount = target;
  mission.Complete = claimed;
  return mission;
}

// An empty list expects levelUpable false, although it holds no unclaimed mission, so "all
// claimed" must not pass on zero missions. A completable row needs a mission that is reached by
// its count and still unclaimed.
struct LevelUpCase {
  const char* name;
  std::vector<LevelUpMissionData> missions;
  int decoPoint;
  float fill;
  bool completable;
  bool levelUpable;
};

// Claimed and merely reached missions weigh the same in the fill: one reached of two gives 1/2,
// and one claimed plus one reached of two gives 1.0. Only the two yes/no checks tell them apart.
TEST_F(LevelUpMissionChecksTest, OverTheNextLevelsMissions) {
  const LevelUpCase cases[] = {
      {"no missions (highest level)", {}, 0, 0.0f, false, false},
      {"none reached", {Mission("Sell_Food", 1, 5, false), Mission("Get_Coin", 0, 2, false)}, 0, 0.0f, false, false},
      {"one of two reached, unclaimed",
       {Mission("Sell_Food", 5, 5, false), Mission("Get_Coin", 0, 2, false)}, 0, 0.5f, true, false},
      {"count above target", {Mission("Sell_Food", 9, 5, false)}, 0, 1.0f, true, false},
      {"every mission claimed",
       {Mission("Sell_Food", 5, 5, true), Mission("Get_Coin", 2, 2, true)}, 0, 1.0f, false, true},
      {"claimed and unclaimed", {Mission("Sell_Food", 5, 5, true), Mission("Get_Coin", 2, 2, false)}, 0, 1.0f, true,
       false},
      // The fill measures furniture deployment by decoration points; the completable check by the count.
      {"deploy measured by decoration points", {Mission("Deploy_Furniture", 0, 30, false)}, 30, 1.0f, false, false},
      {"deploy count without the points", {Mission("Deploy_Furniture", 30, 30, false)}, 10, 0.0f, true, false},
      {"one of three reached", {Mission("A", 1, 1, false), Mission("B", 0, 1, false), Mission("C", 0, 1, false)}, 0,
       1.0f / 3.0f, true, false},
  };
  LevelUpMissionManager& levelUp = Managers::LevelUpMission();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    levelUp.CurrentMissionList = c.missions;
    data().DecoPoint = c.decoPoint;
    EXPECT_FLOAT_EQ(levelUp.GetCompleteableFill(), c.fill);
    EXPECT_EQ(levelUp.CheckMissionCompletable(), c.completable);
    EXPECT_EQ(levelUp.CheckLevelUpable(), c.levelUpable);
  }
  levelUp.CurrentMissionList.clear();
  data().DecoPoint = 0;
}

}  // namespace
