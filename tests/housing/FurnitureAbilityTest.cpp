// Furniture set abilities: tiers of collected pieces, owned landmarks, the thirteen cached kinds
// and the range Init recomputes.
#include "data/LookupsTestFixture.h"

#include <string>

#include "data/DataFinder.h"
#include "data/handlers/FurnitureDataHandler.h"
#include "housing/FurnitureAbilityManager.h"
#include "state/GameManager.h"

namespace {

using testing_support::LookupsTest;

// Checks how collected furniture pieces and owned landmarks turn into ability values. The helpers
// write set rows, furniture rows and player records straight into the lookup tables, which SetUp
// empties first so that a total comes only from what the test adds. Tests then either ask
// CalculateAbility for a fresh total or trigger a recompute and read the cached _FA_ fields.
// Writing records directly does not touch those fields, so a recompute has to come between
// collecting and reading.
class FurnitureAbilityTest : public LookupsTest {
 protected:
  void SetUp() override {
    LookupsTest::SetUp();
    data().Model_FurnitureList.clear();
    data().Client_FurnitureList.clear();
    data().Model_ShopFurnitureSlotList.clear();
    data().Model_LandmarkList.clear();
  }
  FurnitureAbilityManager& fa() { return Managers::FurnitureAbility(); }

  // A set of `pieces` furniture rows "<name>_<n>" with the given tiers.
  void AddSet(int32_t setKind, std::string kind, int32_t pieces, int32_t n1, int32_t n2, int32_t n3, double v1,
              double v2, double v3) {
    // This row ties the set number to an effect kind and up to three tiers. A piece count of 0
    // means the tier does not exist, whatever value stands beside it.
    data().Model_ShopFurnitureSlotList.push_back(Row<Json_Model_ShopFurnitureSlot>([&](auto& r) {
      r.Index = setKind;
      r.Set_Kind = setKind;
      r.Effect_Kind = kind;
      r.Set_Num1 = n1;
      r.Set_Num2 = n2;
      r.Set_Num3 = n3;
      r.Set_Effect1 = v1;
      r.Set_Effect2 = v2;
      r.Set_Effect3 = v3;
    }));
    for (int32_t i = 1; i <= pieces; ++i) {
      auto row = std::make_shared<Json_Model_Furniture>();
      // Indexes stay distinct across sets as long as a set has fewer than 100 pieces: set 2, piece
      // 3 gets 203.
      row->Index = setKind * 100 + i;
      row->CodeName = PieceName(setKind, i);
      row->Set_Kind = setKind;
      data().Model_FurnitureList.push_back(row);
    }
  }
  // The furniture row and the player's record are matched by this name, so both sides must build
  // it here; set 1, piece 3 gives "Set1_Piece_3".
  static std::string PieceName(int32_t setKind, int32_t i) {
    return "Set" + std::to_string(setKind) + "_Piece_" + std::to_string(i);
  }
  // The player has gained `count` copies of the piece (held now: `held`).
  void Gain(int32_t setKind, int32_t i, int32_t count = 1, int32_t held = 1) {
    // SetUp emptied the client list, so the first gain of a piece relies on this lookup to supply
    // a record; later gains add to the same one.
    auto record = DataFinder::Furniture().FindClientFurnitureBy(PieceName(setKind, i), true);
    // The total accumulates while the held count is overwritten, so a piece can be gained and have
    // no copies left.
    record->TotalQty += count;
    record->HeldQty = held;
    record->Owned = true;
  }
  // Counting restarts at piece 1 on each call, so a second, larger call also raises the totals of
  // earlier pieces. Tiers do not change by that, because a piece counts once.
  void Collect(int32_t setKind, int32_t pieces) {
    for (int32_t i = 1; i <= pieces; ++i) Gain(setKind, i);
  }
  void AddLandmark(std::string code, std::string kind, double value, bool owned) {
    data().Model_LandmarkList.push_back(Row<Json_Model_Landmark>([&](auto& r) {
      r.CodeName = code;
      r.Effect_Kind = kind;
      r.Value = value;
    }));
    // Ownership of a landmark is an ordinary furniture record under the landmark's code name.
    // Without it the landmark exists only in the model table.
    if (owned) {
      data().Client_FurnitureList.push_back(Make<Json_Client_Furniture>([&](auto& r) {
        r.CodeName = code;
        r.Owned = true;
        r.TotalQty = 1;
      }));
    }
  }
};

TEST_F(FurnitureAbilityTest, OnlyTheHighestReachedTierCounts) {
  AddSet(1, "Set_Effect_03", 10, 3, 6, 9, 1, 3, 5);
  // Counts sit on and just below each threshold. Six pieces give 3, not 1 + 3, because a higher
  // tier replaces the lower one.
  const struct {
    int32_t collected;
    double ability;
  } cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 3}, {8, 3}, {9, 5}, {10, 5}};
  int32_t have = 0;
  for (const auto& c : cases) {
    // Pieces carry over from case to case, so the collected counts must be listed in ascending
    // order; going from 3 to 5 gains pieces 4 and 5 only.
    for (; have < c.collected; ++have) Gain(1, have + 1);
    EXPECT_EQ(fa().CalculateAbility("Set_Effect_03"), c.ability) << c.collected;
  }
}

TEST_F(FurnitureAbilityTest, MissingTiersAreSkipped) {
  // The third tier has a threshold of 0 and a value of 99. Ten pieces would pass a threshold of 0,
  // so a result of 7 proves the tier was skipped.
  AddSet(2, "Set_Effect_09", 10, 2, 4, 0, 2, 7, 99);
  Collect(2, 10);
  EXPECT_EQ(fa().CalculateAbility("Set_Effect_09"), 7);
}

TEST_F(FurnitureAbilityTest, PiecesCountOnceAndKeepCounting) {
  AddSet(1, "Set_Effect_01", 6, 3, 0, 0, 4, 0, 0);
  // With the next gain this makes six copies but only two different pieces, still short of the
  // three needed.
  Gain(1, 1, 5, 5);  // five copies of one piece
  Gain(1, 2);
  EXPECT_EQ(fa().CalculateAbility("Set_Effect_01"), 0);
  Gain(1, 3, 1, 0);  // gained, and every copy used up since
  EXPECT_EQ(fa().CalculateAbility("Set_Effect_01"), 4);
}

TEST_F(FurnitureAbilityTest, SetsAndOwnedLandmarksOfAKindAddUp) {
  AddSet(1, "Set_Effect_12", 3, 3, 0, 0, 5, 0, 0);
  AddSet(2, "Set_Effect_12", 2, 1, 2, 0, 1, 2, 0);
  AddSet(3, "Set_Effect_01", 1, 1, 0, 0, 50, 0, 0);
  Collect(1, 3);
  Collect(2, 2);
  Collect(3, 1);
  AddLandmark("Landmark_ClockTower", "Set_Effect_12", 10, true);
  AddLandmark("Landmark_Windmill", "Set_Effect_12", 20, false);  // not owned
  AddLandmark("Landmark_Missing", "Set_Effect_12", 40, false);   // no record at all
  // Set 1 gives 5, set 2 gives its second tier's 2 in place of 1, and the owned landmark gives 10,
  // for 17. Set 3's 50 belongs to another kind.
  EXPECT_EQ(fa().CalculateAbility("Set_Effect_12"), 5 + 2 + 10);
  EXPECT_EQ(fa().CalculateAbility("Set_Effect_99"), 0);
}

TEST_F(FurnitureAbilityTest, InitFillsAllThirteenKindsTruncatingTheIntFields) {
  // One set per kind, each reached at its first tier with the value kind + 0.5.
  for (int32_t number = 1; number <= 13; ++number) {
    // The longest name, "Set_Effect_13", takes 14 bytes with its terminator. The two-digit padding
    // is needed to match names such as "Set_Effect_01".
    char kind[16];
    std::snprintf(kind, sizeof kind, "Set_Effect_%02d", number);
    AddSet(number, kind, 1, 1, 0, 0, number + 0.5, 0, 0);
    Collect(number, 1);
  }
  fa().Init();
  EXPECT_EQ(fa()._FA_FoodPriceUp, 1.5);
  EXPECT_EQ(fa()._FA_MackerelRate, 2.5);
  // An int field drops the half: 3.5 becomes 3, as 8.5 becomes 8 and 11.5 becomes 11 below.
  EXPECT_EQ(fa()._FA_PurchaserCountUp, 3);
  EXPECT_EQ(fa()._FA_ResidentCalltimeDown, 4.5);
  EXPECT_EQ(fa()._FA_OfflienMaxTimeUp, 5.5);
  EXPECT_EQ(fa()._FA_ExpelRewardUp, 6.5);
  EXPECT_EQ(fa()._FA_CookwareUpgradePriceDown, 7.5);
  EXPECT_EQ(fa()._FA_DeliveryRewardUp, 8);
  EXPECT_EQ(fa()._FA_FoodTimeDown, 9.5);
  EXPECT_EQ(fa()._FA_GuestSpeedUp, 10.5);
  EXPECT_EQ(fa()._FA_BusGuestCountUp, 11);
  EXPECT_EQ(fa()._FA_OfflineRewardUp, 12.5);
  // The furniture-draw bonus is recomputed at start-up too, not only after a furniture gain.
  EXPECT_EQ(fa()._FA_BonusFurnitureRate, 13.5);
  EXPECT_EQ(fa().CachedAbility("Set_Effect_13"), 13.5);
  // The cached lookup returns the truncated field, so it gives 8 where the set's own value is 8.5.
  EXPECT_EQ(fa().CachedAbility("Set_Effect_08"), 8);
  EXPECT_EQ(fa().CachedAbility("Set_Effect_14"), 0);
}

TEST_F(FurnitureAbilityTest, ACheckRecomputesOnlyItsKind) {
  AddSet(1, "Set_Effect_01", 3, 3, 0, 0, 4, 0, 0);
  AddSet(2, "Set_Effect_10", 3, 3, 0, 0, 6, 0, 0);
  Collect(1, 3);
  Collect(2, 3);
  fa().FurnitureAbilityCheck("Set_Effect_01");
  EXPECT_EQ(fa()._FA_FoodPriceUp, 4);
  EXPECT_EQ(fa()._FA_GuestSpeedUp, 0);
  // An unknown or empty kind is ignored rather than taken as a request to recompute everything;
  // the completed second set still reads 0 afterwards.
  fa().FurnitureAbilityCheck("Set_Effect_99");
  fa().FurnitureAbilityCheck("");
  EXPECT_EQ(fa()._FA_GuestSpeedUp, 0);
}

TEST_F(FurnitureAbilityTest, AFurnitureGainReChecksItsSetsKind) {
  AddSet(1, "Set_Effect_01", 3, 3, 0, 0, 4, 0, 0);
  AddSet(2, "Set_Effect_10", 3, 3, 0, 0, 6, 0, 0);
  Collect(2, 3);
  // These gains go through the game manager instead of the Gain helper, and the third one reaches
  // the threshold.
  for (int32_t i = 1; i <= 3; ++i) Managers::Game().UpdateFurnitureQty(PieceName(1, i), 1, "Test", true, false);
  EXPECT_EQ(fa()._FA_FoodPriceUp, 4);
  EXPECT_EQ(fa()._FA_GuestSpeedUp, 0);  // the other set's kind is left as it was
}

TEST_F(FurnitureAbilityTest, AFurnitureChangeRecomputesOnlyTheKindOfItsSet) {
  AddSet(1, "Set_Effect_03", 9, 3, 6, 9, 1, 3, 5);
  AddSet(2, "Set_Effect_01", 3, 3, 0, 0, 10, 0, 0);
  Collect(1, 6);
  Collect(2, 3);
  // The name only selects which set to recompute. Six pieces are recorded, so the second tier's 3
  // applies.
  fa().CheckFurnitureSet(PieceName(1, 6));
  EXPECT_EQ(fa()._FA_PurchaserCountUp, 3);
  EXPECT_DOUBLE_EQ(fa()._FA_FoodPriceUp, 0);

  fa().CheckFurnitureSet(PieceName(2, 1));
  EXPECT_DOUBLE_EQ(fa()._FA_FoodPriceUp, 10);
  // A furniture outside the table, or of a set without a shop row, changes nothing.
  Collect(1, 9);
  // This row is in the furniture table, but no shop row has set 77; "Missing_01" below has no
  // furniture row at all.
  data().Model_FurnitureList.push_back(Make<Json_Model_Furniture>([](auto& r) {
    r.CodeName = "Loose_01";
    r.Set_Kind = 77;
  }));
  fa().CheckFurnitureSet("Loose_01");
  fa().CheckFurnitureSet("Missing_01");
  // Nine pieces are recorded by now, yet the cache keeps the value for six until a piece of set 1
  // is checked.
  EXPECT_EQ(fa()._FA_PurchaserCountUp, 3);
  fa().CheckFurnitureSet(PieceName(1, 9));
  EXPECT_EQ(fa()._FA_PurchaserCountUp, 5);
}

}  // namespace
