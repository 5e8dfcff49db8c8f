// The summed level of the found stations and the information desk's remodel reward ability.
#include "support/RecordFixture.h"

#include <memory>

#include "core/ObserverManager.h"
#include "data/model/Json_Model_Information_Upgrade.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "state/records/Json_Client_Cookware.h"
#include "state/records/Json_Client_Information_Upgrade.h"

namespace {

using testing_support::RecordTest;

// Checks two sums taken from player records: the total level of the found stations, and the
// remodel bonus that the information desk works out from a static row and the player's level. The
// helpers build small records by hand, so every expected figure can be followed from the numbers
// in the test. The desk tests also count how often the ability event is raised, since it fires
// even when the bonus stays as it was.
std::shared_ptr<Json_Client_Cookware> Station(int32_t index, int32_t level, bool found) {
  auto record = std::make_shared<Json_Client_Cookware>();
  record->Index = index;
  record->CookwareLv = level;
  record->IsFound = found;
  return record;
}

TEST_F(RecordTest, TotalStationLevelCountsFoundStationsOnly) {
  data().Client_CookwareList = {};
  EXPECT_EQ(Managers::Cookware().GetCookwareTotalLevel(), 0);
  // Station 2 is not found and the null entry is skipped, which leaves 12 + 7 = 19.
  data().Client_CookwareList = {Station(1, 12, true), Station(2, 40, false), Station(3, 7, true), nullptr};
  EXPECT_EQ(Managers::Cookware().GetCookwareTotalLevel(), 19);
}

class DeskAbilityTest : public RecordTest {
 protected:
  int raised = 0;
  void SetUp() override {
    RecordTest::SetUp();
    Json_Model_Information_Upgrade chur;
    chur.Index = 10;
    chur.Effect_Kind = "Set_Effect_24";
    chur.Stat = 2.5;
    Json_Model_Information_Upgrade food;
    food.Index = 1;
    food.Effect_Kind = "Set_Effect_01";
    food.Stat = 1;
    data().Model_InfomationUpgradeList = {food, chur};
    Managers::Observer().eCheckAbility.Add(this, [this] { ++raised; });
  }
  void TearDown() override {
    // The handler captures this fixture, so it is removed before the fixture goes away.
    Managers::Observer().eCheckAbility.Remove(this);
    RecordTest::TearDown();
  }
  static std::shared_ptr<Json_Client_Information_Upgrade> Level(int32_t index, int32_t lv) {
    auto record = std::make_shared<Json_Client_Information_Upgrade>();
    record->Index = index;
    record->Lv = lv;
    return record;
  }
  InformationUpgradeManager& desk() { return Managers::InformationUpgrade(); }
};

TEST_F(DeskAbilityTest, RemodelRewardBonusIsStatTimesLevelAndTheEventFires) {
  data().Client_InformationUpgradeList = {Level(1, 9), Level(10, 4)};
  desk().CheckAbility("Set_Effect_24");
  // The row of this effect kind has index 10, so its stat of 2.5 meets the level 4 record and
  // gives 10. The other row's level 9 plays no part.
  EXPECT_DOUBLE_EQ(desk().IU_RemodelChuruRewardUp(), 10.0);
  EXPECT_EQ(raised, 1);

  // At level 0 the bonus is worked out again and falls to 0, so the earlier 10 is not kept.
  data().Client_InformationUpgradeList[1]->Lv = 0;
  desk().CheckAbility("Set_Effect_24");
  EXPECT_DOUBLE_EQ(desk().IU_RemodelChuruRewardUp(), 0.0);
  EXPECT_EQ(raised, 2);
}

TEST_F(DeskAbilityTest, OtherKindsOrMissingRowsLeaveTheBonusButStillRaise) {
  data().Client_InformationUpgradeList = {Level(1, 9), Level(10, 4)};
  desk().CheckAbility("Set_Effect_24");
  ASSERT_DOUBLE_EQ(desk().IU_RemodelChuruRewardUp(), 10.0);

  desk().CheckAbility("Set_Effect_01");
  desk().CheckAbility("Unknown");
  EXPECT_DOUBLE_EQ(desk().IU_RemodelChuruRewardUp(), 10.0);

  // Without the kind's static row the empty row's Index 0 must not pick up a record.
  data().Model_InfomationUpgradeList = {};
  data().Client_InformationUpgradeList = {Level(0, 3)};
  desk().CheckAbility("Set_Effect_24");
  EXPECT_DOUBLE_EQ(desk().IU_RemodelChuruRewardUp(), 10.0);
  // One raise for each of the four calls, including the unknown kind and the one without a static
  // row.
  EXPECT_EQ(raised, 4);
}

}  // namespace
