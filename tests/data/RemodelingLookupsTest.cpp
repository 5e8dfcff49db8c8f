// The remodeling lookups: decoration records of the own and of a visited town, equipping, the
// stamp-reward badge and the Chur reward of a remodel.
#include "LookupsTestFixture.h"

#include <cmath>

#include "data/handlers/RemodelingDataHandler.h"
#include "restaurant/InformationUpgradeManager.h"

namespace {

using testing_support::LookupsTest;

// Sets up two kinds with two decorations each. The player's records stand in the same order as the
// static rows, so position 0 to 3 means the same decoration in both lists, and the tests index
// them on that basis.
class RemodelingLookupsTest : public LookupsTest {
 protected:
  RemodelingDataHandler remodeling;

  // The default effect name differs from "Set_Effect_24", so a decoration made without an effect
  // adds nothing to the Chur reward.
  static Json_Model_Remodeling Deco(int32_t index, std::string code, RemodelingDecoType type,
                                    std::string effect = "Remodel_Effect_None", double value = 0) {
    return Row<Json_Model_Remodeling>([&](auto& r) {
      r.Index = index;
      r.CodeName = std::move(code);
      r.Category = static_cast<int32_t>(type);
      r.Effect_Num = std::move(effect);
      r.Effect_Value = value;
    });
  }
  static std::shared_ptr<Json_Client_Remodeling> Record(int32_t index, bool owned, bool equipped) {
    return Make<Json_Client_Remodeling>([&](auto& r) {
      r.Index = index;
      r.Owned = owned;
      r.IsEquipped = equipped;
    });
  }
  static RecordList<Json_Client_Remodeling> Records(std::initializer_list<std::tuple<int32_t, bool, bool>> rows) {
    RecordList<Json_Client_Remodeling> list;
    for (const auto& [index, owned, equipped] : rows) list.push_back(Record(index, owned, equipped));
    return list;
  }
  // Also returns false when the list has no record with this Index, so a false result does not
  // show that the record exists.
  bool Equipped(const RecordList<Json_Client_Remodeling>& list, int32_t index) {
    for (const auto& r : list)
      if (r->Index == index) return r->IsEquipped;
    return false;
  }
  void SetUp() override {
    LookupsTest::SetUp();
    data().Model_RemodelingList = {Deco(101, "Floor_Square_101", RemodelingDecoType::Floor_Square),
                                   Deco(102, "Floor_Square_102", RemodelingDecoType::Floor_Square, "Set_Effect_24", 2),
                                   Deco(201, "Tree_101", RemodelingDecoType::Tree),
                                   Deco(202, "Tree_102", RemodelingDecoType::Tree, "Set_Effect_24", 3)};
    // Starting state: floor 101 is equipped, floor 102 and tree 201 are owned but not equipped,
    // and tree 202 is not owned. No tree is equipped, which gives the empty case for GetEquipped.
    data().Client_RemodelingList = Records({{101, true, true}, {102, true, false}, {201, true, false}, {202, false, false}});
  }
};

TEST_F(RemodelingLookupsTest, DecorationRowsAndRecords) {
  EXPECT_EQ(remodeling.FindModelRemodelingBy(202).CodeName, "Tree_102");
  EXPECT_EQ(remodeling.FindModelRemodelingBy("Tree_101").Index, 201);
  // A static lookup without a match yields a row with Index 0, while a record lookup yields null.
  // Callers have to test for the one or the other.
  EXPECT_EQ(remodeling.FindModelRemodelingBy("Tree_999").Index, 0);
  const auto& own = data().Client_RemodelingList;
  // Comparing shared pointers checks that the lookup hands out the stored record and not a copy,
  // so a change made through the result reaches the list.
  EXPECT_EQ(remodeling.FindClientRemodelingBy("Tree_101"), own[2]);
  EXPECT_EQ(remodeling.FindClientRemodelingBy(102), own[1]);
  EXPECT_EQ(remodeling.FindClientRemodelingBy(data().Model_RemodelingList[0]), own[0]);
  EXPECT_EQ(remodeling.FindClientRemodelingBy("Tree_999"), nullptr);
  RecordList<Json_Client_Remodeling> copy = Records({{202, true, false}});
  EXPECT_EQ(remodeling.FindClientRemodelingByMail(copy, 202), copy[0]);
  // 201 has a record in the player's own list but none in the list passed in. Null shows that only
  // the passed list is searched.
  EXPECT_EQ(remodeling.FindClientRemodelingByMail(copy, 201), nullptr);
}

TEST_F(RemodelingLookupsTest, EquippingAKind) {
  EXPECT_EQ(remodeling.GetEquipped(RemodelingDecoType::Floor_Square).Index, 101);
  EXPECT_EQ(remodeling.GetEquipped(RemodelingDecoType::Tree).Index, 0);  // none equipped: the empty row

  // Equipping is exclusive within a kind: setting 102 also clears 101, so at most one floor stays
  // equipped.
  remodeling.SetEquipped(102, RemodelingDecoType::Floor_Square);
  EXPECT_FALSE(Equipped(data().Client_RemodelingList, 101));
  EXPECT_TRUE(Equipped(data().Client_RemodelingList, 102));
  EXPECT_EQ(remodeling.GetEquipped(RemodelingDecoType::Floor_Square).CodeName, "Floor_Square_102");
  // SetEquipped changes the records in memory and does not save them, so keeping the change is up
  // to the caller.
  EXPECT_FALSE(Saved(StorableDataType::Remodeling));

  // An Index of another kind unequips every decoration of the kind and leaves the other kind alone.
  data().Client_RemodelingList[2]->IsEquipped = true;
  // 201 is a tree while the kind asked for is the floor. No floor has that Index, so 101 and 102
  // both end up unequipped, and tree 201 keeps the mark set just above.
  remodeling.SetEquipped(201, RemodelingDecoType::Floor_Square);
  EXPECT_FALSE(Equipped(data().Client_RemodelingList, 101));
  EXPECT_FALSE(Equipped(data().Client_RemodelingList, 102));
  EXPECT_TRUE(Equipped(data().Client_RemodelingList, 201));

  // A decoration without a record is skipped.
  data().Client_RemodelingList.erase(data().Client_RemodelingList.begin() + 3);
  // With the record of 202 erased, 201 still loses its mark but nothing can take it over. The kind
  // ends with nothing equipped, and GetEquipped falls back to the empty row.
  remodeling.SetEquipped(202, RemodelingDecoType::Tree);
  EXPECT_FALSE(Equipped(data().Client_RemodelingList, 201));
  EXPECT_EQ(remodeling.GetEquipped(RemodelingDecoType::Tree).Index, 0);
}

TEST_F(RemodelingLookupsTest, AVisitedTownShowsTheVisitedRecordsAndIsNeverChanged) {
  // The visited town equips floor 102 and the own one floor 101, so the Index returned tells which
  // of the two lists was read.
  PlayerLogic::OtherPlayer_Remodeling = Records({{101, true, false}, {102, true, true}, {201, true, true}, {202, true, false}});
  SetVisiting(true);
  EXPECT_EQ(remodeling.FindClientRemodelingBy("Floor_Square_102"), PlayerLogic::OtherPlayer_Remodeling[1]);
  EXPECT_EQ(remodeling.GetEquipped(RemodelingDecoType::Floor_Square).Index, 102);
  EXPECT_EQ(remodeling.GetEquipped(RemodelingDecoType::Tree).Index, 201);

  // Changing the visited record found changes nothing of the player's own.
  remodeling.FindClientRemodelingBy("Tree_101")->IsEquipped = false;
  EXPECT_FALSE(Equipped(data().Client_RemodelingList, 201));

  // Lookups read the visited list, but equipping must not write to it: 102 stays equipped there
  // although 101 was asked for, and the player's own list still has 101 equipped.
  remodeling.SetEquipped(101, RemodelingDecoType::Floor_Square);
  EXPECT_TRUE(Equipped(PlayerLogic::OtherPlayer_Remodeling, 102));
  EXPECT_FALSE(Equipped(PlayerLogic::OtherPlayer_Remodeling, 101));
  EXPECT_TRUE(Equipped(data().Client_RemodelingList, 101));
  EXPECT_FALSE(Equipped(data().Client_RemodelingList, 102));

  // The list is chosen anew at each lookup, so ending the visit is enough to get the player's own
  // 101 back.
  SetVisiting(false);
  EXPECT_EQ(remodeling.GetEquipped(RemodelingDecoType::Floor_Square).Index, 101);
}

TEST_F(RemodelingLookupsTest, StampRewardBadge) {
  data().Model_EventRemodelMissionList = {Row<Json_Model_EventRemodelMission>([](auto& r) {
    r.Index = 1;
    r.MissionName = "Remodel_Sell";
    r.SuccessCount = {5, 10, 20};
  })};
  // A stage is rewardable when the count has reached its threshold and its claim is still false.
  // Count 7 reaches only the 5, so a claimed first stage leaves nothing open. Count 20 reaches all
  // three, the last one exactly, so one open claim is enough. Count 4 reaches none. With no claim
  // entries at all, even 50 gives false.
  const struct {
    int32_t count;
    std::vector<bool> claims;
    bool rewardable;
  } cases[] = {
      {7, {true, false, false}, false},
      {7, {false, false, false}, true},
      {20, {true, true, false}, true},
      {20, {true, true, true}, false},
      {4, {false, false, false}, false},
      {50, {}, false},
  };
  for (const auto& c : cases) {
    data().Client_Event_Remodel_MissionList = {Make<Json_Client_Event_Remodel_Mission>([&](auto& r) {
      r.Index = 1;
      r.CurrentCount = c.count;
      r.RewardClaimStatus = c.claims;
    })};
    EXPECT_EQ(remodeling.IsRemodelingEventMissionRewardable(), c.rewardable) << c.count;
  }
  EXPECT_EQ(remodeling.FindClientRemodelMissionBy("Remodel_Sell"), data().Client_Event_Remodel_MissionList[0]);
  EXPECT_EQ(remodeling.FindClientRemodelMissionBy(1), data().Client_Event_Remodel_MissionList[0]);
  EXPECT_EQ(remodeling.FindClientRemodelMissionBy(2), nullptr);

  // Paired by position, not by Index; no static rows: never rewardable.
  data().Client_Event_Remodel_MissionList[0]->Index = 9;
  // Index 9 fits no static row, yet the first record is still measured against the first row: 5
  // reaches the threshold 5 and the claim is open. The claim list may also be shorter than the
  // three thresholds.
  data().Client_Event_Remodel_MissionList[0]->CurrentCount = 5;
  data().Client_Event_Remodel_MissionList[0]->RewardClaimStatus = {false};
  EXPECT_TRUE(remodeling.IsRemodelingEventMissionRewardable());
  data().Model_EventRemodelMissionList.clear();
  EXPECT_FALSE(remodeling.IsRemodelingEventMissionRewardable());
}

TEST_F(RemodelingLookupsTest, ChurRewardPieces) {
  data().Model_RemodelingList.clear();  // no decoration bonus
  // The tolerance grows with the reward, because the larger expected values are written with fewer
  // decimals. The rows on either side of 1000 and 2000 pin the change of formula: from 1000 to
  // 1001 the reward grows by about 0.46 percent, from 2000 to 2001 by about 0.10 percent.
  const struct {
    int32_t level;
    double reward;
    double tolerance;
  } cases[] = {
      {0, 0, 0},
      {1, 2.924481571565282, 1e-12},
      {100, 500, 0},
      {1000, 6409154.025, 1e-3},
      {1001, 6438384.935, 1e-3},
      {2000, 583342813.4, 0.1},
      {2001, 583927776.4, 0.1},
  };
  for (const auto& c : cases) EXPECT_NEAR(remodeling.CalculateChuruReward(c.level), c.reward, c.tolerance) << c.level;
  EXPECT_EQ(remodeling.CalculateChuruReward(100), 500.0);  // exactly
  // The pieces join at 1000 and 2000.
  EXPECT_NEAR(remodeling.CalculateChuruReward(1000) / 6409154.025, 1.0, 1e-9);
  EXPECT_NEAR(remodeling.CalculateChuruReward(2000) / 583342813.4, 1.0, 1e-9);
}

TEST_F(RemodelingLookupsTest, ChurRewardBonuses) {
  // D: owned decorations of "Set_Effect_24" (102: 2, owned; 202: 3, not owned yet).
  EXPECT_DOUBLE_EQ(remodeling.CalculateChuruReward(100), 510);
  data().Client_RemodelingList[3]->Owned = true;
  EXPECT_DOUBLE_EQ(remodeling.CalculateChuruReward(100), 525);
  data().Client_RemodelingList[1]->Owned = false;
  data().Client_RemodelingList[3]->Owned = false;
  EXPECT_DOUBLE_EQ(remodeling.CalculateChuruReward(100), 500);

  // U: the information desk's bonus.
  Managers::InformationUpgrade()._IU_RemodelChuruRewardUp = 10;
  EXPECT_DOUBLE_EQ(remodeling.CalculateChuruReward(100), 550);
  data().Client_RemodelingList[3]->Owned = true;
  // The two bonuses are added before they are applied: 10 + 3 = 13 percent of 500 gives 565.
  // Applying them one after the other would give 566.5.
  EXPECT_DOUBLE_EQ(remodeling.CalculateChuruReward(100), 565);

  // While visiting, the visited player's decorations count.
  Managers::InformationUpgrade()._IU_RemodelChuruRewardUp = 0;
  PlayerLogic::OtherPlayer_Remodeling = Records({{102, true, false}});
  SetVisiting(true);
  // The two lists give different results here: the visited one owns 102 and yields 2 percent,
  // while the player's own list now owns 202 and would yield 515.
  EXPECT_DOUBLE_EQ(remodeling.CalculateChuruReward(100), 510);
}

}  // namespace
