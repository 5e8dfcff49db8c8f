// The bonus-stat calculator over all its sources: furniture set abilities, information-desk
// upgrades, special decorations, decoration-point tiers, remodeling decorations, furniture-draw
// levels, station skins and celebrities.
#include "LookupsTestFixture.h"

#include <memory>

#include "data/handlers/BonusStatHandler.h"
#include "housing/FurnitureAbilityManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/InformationUpgradeManager.h"
#include "restaurant/stations/CookwareStation.h"

namespace {

using engine::BigNumber;
using testing_support::LookupsTest;

// A station that counts merely by existing: it has no player record and no decorations, so the
// guest cap tests show that neither is needed for a station to count as open.
class PlainStation : public CookwareStation {
 public:
  const Json_Model_Cookware& ModelCookware() const override { return model; }
  std::shared_ptr<Json_Client_Cookware> ClientCookware() const override { return nullptr; }
  int32_t EnabledDecoCount() const override { return 0; }
  Json_Model_Cookware model;
};

// The handler under test holds no inputs of its own here. Tests write the managers' cached totals
// and the shared tables directly, then read the combined figure back through it.
class BonusStatTest : public LookupsTest {
 protected:
  BonusStatHandler bonus;

  // The base set-up runs first, then the bonus tables are emptied, so that each total comes only
  // from rows the test adds. The furniture, celebrity and player lists are not cleared here; tests
  // that need them assign the whole list.
  void SetUp() override {
    LookupsTest::SetUp();
    data().Model_SpecialDecoList.clear();
    data().Model_DecoPoint_RewardList.clear();
    data().Model_RemodelingList.clear();
    data().Model_GachaLevelList.clear();
    data().Model_ShopFurnitureSlotList.clear();
    data().Model_LandmarkList.clear();
    data().Model_CookwareSkinList.clear();
    data().Client_CookwareSkinList.clear();
    data().Client_DecoPoint_Reward.clear();
    data().Client_SpecialDecoList.clear();
    data().Client_RemodelingList.clear();
  }
  // The enabled list refers to stations that this fixture owns, and fixture members are destroyed
  // only after TearDown. Emptying the list here keeps it from outliving them.
  void TearDown() override {
    Managers::Cookware().EnabledCookwareList.clear();
    LookupsTest::TearDown();
  }
  // Returns the shared manager that the handler also reads, so a value written through it changes
  // the next bonus call directly, without any furniture rows.
  FurnitureAbilityManager& fa() { return Managers::FurnitureAbility(); }
  InformationUpgradeManager& iu() { return Managers::InformationUpgrade(); }

  // Adds to the stations already open: a call with 1 followed by a call with 3 leaves four.
  void OpenStations(int count) {
    for (int i = 0; i < count; ++i) {
      // The fixture keeps ownership while the enabled list gets only the raw pointer. That is what
      // lets a test destroy a station behind the list's back.
      stations.push_back(std::make_unique<PlainStation>());
      Managers::Cookware().EnabledCookwareList.emplace_back(stations.back().get());
    }
  }
  // A decoration-point tier of the kind in the given state.
  void Tier(int32_t index, std::string kind, int32_t value, int32_t state) {
    // The static row holds the effect and the player's row holds the state; the shared Index joins
    // them. State 2 makes the tier count, while state 1 leaves it out.
    data().Model_DecoPoint_RewardList.push_back(Row<Json_Model_DecoPoint_Reward>([&](auto& r) {
      r.Index = index;
      r.Effect_Kind = kind;
      r.Effect_Value = value;
    }));
    data().Client_DecoPoint_Reward.push_back(Make<Json_Client_DecoPoint_Reward>([&](auto& r) {
      r.Index = index;
      r.State = state;
    }));
  }
  // The static row carries the effect and the player's row, with the same Index, marks it as
  // obtained through IsFound. Both are needed for the decoration to add its value.
  void BoughtDeco(int32_t index, std::string kind, int32_t value) {
    data().Model_SpecialDecoList.push_back(Row<Json_Model_SpecialDeco>([&](auto& r) {
      r.Index = index;
      r.Effect_Kind = kind;
      r.Value = value;
    }));
    data().Client_SpecialDecoList.push_back(Make<Json_Client_SpecialDeco>([&](auto& r) {
      r.Index = index;
      r.IsFound = true;
    }));
  }
  // Grade sits in the static row, state and level in the player's row. Both feed the amount: grade
  // 0 at level 4 gives 4, grade 1 at level 1 gives 3, and grade 2 at level 2 gives 10.
  void Skin(int32_t index, std::string code, int32_t grade, int32_t state, int32_t level) {
    data().Model_CookwareSkinList.push_back(Row<Json_Model_Cookware_Skin>([&](auto& r) {
      r.Index = index;
      r.CodeName = code;
      r.Grade = grade;
    }));
    data().Client_CookwareSkinList.push_back(Make<Json_Client_Cookware_Skin>([&](auto& r) {
      r.Index = index;
      r.State = state;
      r.Level = level;
    }));
  }

  // Owns the stations for the length of a test. Resetting one element destroys that station but
  // leaves its entry in the enabled list.
  std::vector<std::unique_ptr<PlainStation>> stations;
};

TEST_F(BonusStatTest, WithoutBonusesTheBaseValues) {
  // The coin rate is a multiplier, so it rests at 1 and not 0. The mackerel and catnip rates have
  // a floor of 0.1, and the remaining figures are pure additions that start at 0.
  EXPECT_EQ(bonus.GetCoinBonusRate(), BigNumber(1));
  EXPECT_EQ(bonus.GetMackerelRate(), 0.1f);
  EXPECT_EQ(bonus.GetCatnipRate(), 0.1f);
  EXPECT_EQ(bonus.GetReduceCookwareUpgradePriceBonusStats(), BigNumber(0));
  EXPECT_EQ(bonus.GetReduceCookwareFoodTimeBonusStats("Cookware_Cauldron"), 0);
  EXPECT_EQ(bonus.GetIncreaseBusCapacityBonusStats(), 0);
  EXPECT_EQ(bonus.GetGachaBonusFurnitureRate(), 0.0f);
  EXPECT_EQ(bonus.GetReduceResidentSlotTime(), 0);
}

TEST_F(BonusStatTest, GuestCapNeedsAnOpenStation) {
  // With no station open the cap is 0 even though a bonus of 4 is set, so bonuses alone never
  // admit a guest here.
  fa()._FA_PurchaserCountUp = 4;
  EXPECT_EQ(bonus.GetPurchaserMaxCount(), 0);
  fa()._FA_PurchaserCountUp = 0;
  OpenStations(1);
  // One station gives 2 on top of a fixed 3, hence 5.
  EXPECT_EQ(bonus.GetPurchaserMaxCount(), 5);

  // Four stations; a set of kind 03 at 1.7 (its int field keeps 1) and a bought decoration of 1.
  OpenStations(3);
  // The set needs one piece of kind 9. The furniture row below supplies the kind and the player's
  // record supplies the quantity, so the set is complete with a single item.
  data().Model_ShopFurnitureSlotList = {Row<Json_Model_ShopFurnitureSlot>([](auto& r) {
    r.Set_Kind = 9;
    r.Set_Num1 = 1;
    r.Effect_Kind = "Set_Effect_03";
    r.Set_Effect1 = 1.7;
  })};
  data().Model_FurnitureList = {std::make_shared<Json_Model_Furniture>()};
  data().Model_FurnitureList[0]->Index = 3001;
  data().Model_FurnitureList[0]->CodeName = "Piece";
  data().Model_FurnitureList[0]->Set_Kind = 9;
  data().Client_FurnitureList = {Make<Json_Client_Furniture>([](auto& r) {
    r.Index = 3001;
    r.CodeName = "Piece";
    r.TotalQty = 1;
  })};
  // Recomputes the cached total for this kind from the tables. The result is 1 because 1.7 is cut
  // off, not rounded to 2. It is asserted before going on, since the sums below build on it.
  fa().FurnitureAbilityCheck("Set_Effect_03");
  ASSERT_EQ(fa()._FA_PurchaserCountUp, 1);
  BoughtDeco(7, "Set_Effect_03", 1);
  // The set and the decoration give 1 + 1 = 2, four stations at 2 each give 8, and the fixed part
  // is 3: 13 in all.
  EXPECT_EQ(bonus.GetPurchaserMaxCount(), 2 + 8 + 3);
  // A destroyed station no longer counts.
  stations[0].reset();
  // The test does not remove the dead station's entry from the enabled list, so the count has to
  // skip it: three stations give 6, and the total falls from 13 to 11.
  EXPECT_EQ(bonus.GetPurchaserMaxCount(), 2 + 6 + 3);
}

TEST_F(BonusStatTest, ResidentSlotReductionInWholeSeconds) {
  // The sources add up as percentages: 10 + 5 = 15 percent gives 1620 seconds, which is 108
  // seconds for each percent.
  fa()._FA_ResidentCalltimeDown = 10;
  Tier(1, "Set_Effect_04", 5, 2);
  EXPECT_EQ(bonus.GetReduceResidentSlotTime(), 1620);
  EXPECT_TRUE(LogContains("!!! Resident Reduce Time : 1620"));
  fa()._FA_ResidentCalltimeDown = 3.33;
  data().Client_DecoPoint_Reward[0]->State = 1;  // reached but unclaimed: does not count
  // Only the 3.33 percent is left: 3.33 * 108 = 359.64, and the fraction is dropped rather than
  // rounded up to 360.
  EXPECT_EQ(bonus.GetReduceResidentSlotTime(), 359);
}

// Most sums use a different decimal place for each source, so a source that is missed or counted
// twice shows up as a wrong digit.
TEST_F(BonusStatTest, EachKindCombinesItsSources) {
  // One of each source per kind, with values told apart by their digits.
  fa()._FA_MackerelRate = 0.01;
  iu()._IU_MackerelRate = 0.02;
  BoughtDeco(1, "Set_Effect_02", 0);
  fa()._FA_OfflienMaxTimeUp = 1;
  iu()._IU_OfflienMaxTimeUp = 20;
  BoughtDeco(2, "Set_Effect_05", 300);
  Tier(3, "Set_Effect_05", 4000, 2);
  fa()._FA_ExpelRewardUp = 2;
  BoughtDeco(4, "Set_Effect_06", 30);
  fa()._FA_CookwareUpgradePriceDown = 5;
  iu()._IU_CookwareUpgradePriceDown = 10;
  // A remodeling row names its kind in Effect_Num, unlike the tiers and decorations, which use
  // Effect_Kind. It counts through the player's row of the same Index with Owned set.
  data().Model_RemodelingList = {Row<Json_Model_Remodeling>([](auto& r) {
    r.Index = 5;
    r.Effect_Num = "Set_Effect_07";
    r.Effect_Value = 2.5;
  })};
  data().Client_RemodelingList = {Make<Json_Client_Remodeling>([](auto& r) {
    r.Index = 5;
    r.Owned = true;
  })};
  fa()._FA_DeliveryRewardUp = 3;
  Tier(6, "Set_Effect_08", 40, 2);
  fa()._FA_GuestSpeedUp = 10;
  iu()._IU_PurchaserMoveSpeedUp = 5;
  Tier(7, "Set_Effect_10", 5, 2);
  fa()._FA_BusGuestCountUp = 1;
  iu()._IU_PurchaserBusCountUp = 2;
  Tier(8, "Set_Effect_11", 3, 2);
  fa()._FA_OfflineRewardUp = 10;
  iu()._IU_OfflienRewardUp = 6;
  BoughtDeco(9, "Set_Effect_12", 4);

  // The expected sum is formed in double and narrowed once at the end. Adding floats step by step
  // could differ in the last bit, and this comparison is exact.
  EXPECT_EQ(bonus.GetMackerelRate(), static_cast<float>(0.01 + 0.02 + 0.1));
  // Set 1, desk 20, decoration 300 and tier 4000 add up to 4321.
  EXPECT_EQ(bonus.GetAccumulatedOfflineBonusStats(), 4321);
  EXPECT_EQ(bonus.GetResidentExitRewardUpBonusStats(), 32);
  // 5 + 10 + 2.5 = 17.5 percent, returned as the fraction 0.175. The fractional half from the
  // remodeling row must survive the sum.
  EXPECT_EQ(bonus.GetReduceCookwareUpgradePriceBonusStats(), *BigNumber::Parse("0.175"));
  // Delivery and resident rewards stay in whole percent (3 + 40 = 43), whereas the speed and
  // offline figures below are divided by 100.
  EXPECT_EQ(bonus.GetIncreaseDeliveryRewardBonusStats(), 43);
  // 10 + 5 + 5 = 20 percent, returned as 0.2. The comparison allows for rounding in the division.
  EXPECT_DOUBLE_EQ(bonus.GetIncreasePurchaserSpeedBonusStats(), 0.2);
  EXPECT_EQ(bonus.GetIncreaseBusCapacityBonusStats(), 6);
  // Set 10, desk 6 and decoration 4 make 20 percent, again returned as a fraction.
  EXPECT_DOUBLE_EQ(bonus.GetOfflineRewardBonusStats(), 0.2);
}

TEST_F(BonusStatTest, SkinBonusesCountOwnedNonDefaultSkinsOfTheStation) {
  Skin(1, "Cauldron_Cauldron_0001", 0, 3, 5);  // default skin, equipped: 0
  Skin(2, "Cauldron_Cauldron_01", 0, 2, 4);    // Common level 4: 4
  Skin(3, "Cauldron_Cauldron_03", 2, 1, 2);    // Epic level 2, owned, not equipped: 10
  Skin(4, "Cauldron_Cauldron_02", 1, 0, 3);    // not owned: 0
  Skin(5, "Griddle_Griddle_02", 1, 3, 1);      // another station's: 3
  data().Model_CookwareSkinList.push_back(Row<Json_Model_Cookware_Skin>([](auto& r) {
    r.Index = 6;
    r.CodeName = "Cauldron_Cauldron_04";
    r.Grade = 2;
  }));  // no record: 0

  // The default skin gives nothing although it is equipped at level 5. Skin 2 has the same grade 0
  // and does give a bonus, so the zero does not come from the grade.
  EXPECT_EQ(bonus.GetCookwareSkinCoinBonus("Cauldron_Cauldron_0001"), BigNumber(0));
  EXPECT_EQ(bonus.GetCookwareSkinCoinBonus("Cauldron_Cauldron_03"), BigNumber(10));
  EXPECT_EQ(bonus.GetCookwareSkinSpeedBonus("Cauldron_Cauldron_03"), 10);
  // This skin has a static row but no player's record; the name on the next line has neither. Both
  // give 0 instead of failing.
  EXPECT_EQ(bonus.GetCookwareSkinSpeedBonus("Cauldron_Cauldron_04"), 0);
  EXPECT_EQ(bonus.GetCookwareSkinSpeedBonus("Unknown_Skin_01"), 0);
  // The station total adds the skins that count, equipped or not: 4 from skin 2 and 10 from skin
  // 3. The griddle's 3 stays out.
  EXPECT_EQ(bonus.GetTotalCookwareSkinCoinBonus("Cookware_Cauldron"), BigNumber(14));
  EXPECT_EQ(bonus.GetTotalCookwareSkinSpeedBonus("Cookware_Cauldron"), 14);
  EXPECT_EQ(bonus.GetTotalCookwareSkinSpeedBonus("Cookware_Griddle"), 3);
  EXPECT_EQ(bonus.GetTotalCookwareSkinSpeedBonus("Cookware_Mortar"), 0);
  // The station's skin speed joins its food-time reduction.
  fa()._FA_FoodTimeDown = 1;
  // The set total of 1 goes to both stations, while the skin part is each station's own: 1 + 14 =
  // 15 and 1 + 3 = 4.
  EXPECT_EQ(bonus.GetReduceCookwareFoodTimeBonusStats("Cookware_Cauldron"), 15);
  EXPECT_EQ(bonus.GetReduceCookwareFoodTimeBonusStats("Cookware_Griddle"), 4);
}

TEST_F(BonusStatTest, CelebrityAbilitiesByLevel) {
  // The celebrity row is handed straight to the handler; only the player's level is looked up,
  // through Index 3.
  const Json_Model_Guest_Celeb celeb = Row<Json_Model_Guest_Celeb>([](auto& r) {
    r.Index = 3;
    r.Effect_Kind = "Set_Effect_16";
    r.Effect_Lv1 = 3;
    r.Effect_Lv4 = 2;
  });
  data().Client_GuestCelebList = {Make<Json_Client_Guest_Celeb>([](auto& r) {
    r.Index = 3;
    r.Celeb_Lv = 4;
  })};
  // Level 4 adds its effect to the first-level one: 3 + 2 = 5. Asking for a kind the row does not
  // carry gives 0.
  EXPECT_EQ(bonus.GetCelebAbility(celeb, "Set_Effect_16"), 5);
  EXPECT_EQ(bonus.GetCelebAbility(celeb, "Set_Effect_15"), 0);
  // Each level keeps what earlier ones gave: speed arrives at 2, food price at 3, the second
  // ability step at 4 and food time at 5.
  const struct {
    int32_t level;
    double ability, speed, price, time;
  } cases[] = {{1, 3, 0, 0, 0}, {2, 3, 100, 0, 0}, {3, 3, 100, 2, 0}, {4, 5, 100, 2, 0}, {5, 5, 100, 2, 50}};
  for (const auto& c : cases) {
    // The list holds shared pointers, so changing the record in place is enough for the next
    // lookup to see the new level.
    data().Client_GuestCelebList[0]->Celeb_Lv = c.level;
    EXPECT_EQ(bonus.GetCelebAbility(celeb, "Set_Effect_16"), c.ability) << c.level;
    EXPECT_EQ(bonus.GetCelebSpeedBonusAbility(celeb), c.speed) << c.level;
    EXPECT_EQ(bonus.GetCelebFoodPriceBonusAbility(celeb), c.price) << c.level;
    EXPECT_EQ(bonus.GetCelebFoodTimeBonusAbility(celeb), c.time) << c.level;
  }
  // Without the player's record: the first-level ability only.
  data().Client_GuestCelebList.clear();
  EXPECT_EQ(bonus.GetCelebAbility(celeb, "Set_Effect_16"), 3);
  EXPECT_EQ(bonus.GetCelebSpeedBonusAbility(celeb), 0);
}

TEST_F(BonusStatTest, FurnitureDrawBonusInSinglePrecision) {
  // Draw levels in any order; only those reached count, each rounded to a float.
  data().Model_GachaLevelList = {Row<Json_Model_GachaLevel>([](auto& r) {
                                   r.Level = 5;
                                   r.Reward = "Set_Effect_13";
                                   r.Reward_Num = 0.5;
                                 }),
                                 Row<Json_Model_GachaLevel>([](auto& r) {
                                   r.Level = 2;
                                   r.Reward = "Set_Effect_13";
                                   r.Reward_Num = 0.1;
                                 }),
                                 Row<Json_Model_GachaLevel>([](auto& r) {
                                   r.Level = 3;
                                   r.Reward = "Set_Effect_12";
                                   r.Reward_Num = 7;
                                 })};
  data().Client_PlayerList.clear();
  EXPECT_EQ(bonus.GetGachaLevelStats("Set_Effect_13"), 0);  // no player row yet
  data().Client_PlayerList = {std::make_shared<Json_Client_Player>()};
  // Level 3 reaches the rows for levels 2 and 3, but the level 3 row is of another kind, so its 7
  // stays out and only 0.1 counts.
  data().PlayerData()->GachaLevel = 3;
  // 0.1 narrowed to float and widened again is not the double 0.1, so this exact comparison fails
  // if the rounding step is skipped.
  EXPECT_EQ(bonus.GetGachaLevelStats("Set_Effect_13"), static_cast<double>(0.1f));
  fa()._FA_BonusFurnitureRate = 2;
  Tier(1, "Set_Effect_13", 1, 2);
  // Set 2, draw level 0.1 and tier 1, added as floats in this order.
  EXPECT_EQ(bonus.GetGachaBonusFurnitureRate(), 2.0f + 0.1f + 1.0f);
  data().PlayerData()->GachaLevel = 5;
  // Level 5 brings in the 0.5 row. The draw levels are summed among themselves before joining the
  // other sources, and the grouping matters because float addition rounds at each step.
  EXPECT_EQ(bonus.GetGachaBonusFurnitureRate(), 2.0f + static_cast<float>(0.1f + 0.5f) + 1.0f);
}

TEST_F(BonusStatTest, CoinRateReadsTheSetAndDeskSources) {
  fa()._FA_FoodPriceUp = 10;
  iu()._IU_FoodPriceUp = 4;
  // 10 + 4 = 14 percent on top of the base multiplier 1.
  EXPECT_EQ(bonus.GetCoinBonusRate(), *BigNumber::Parse("1.14"));
}

}  // namespace
