// The upgrade lookups, the special-decoration price and coin formulas and the bonus sums they read.
#include "LookupsTestFixture.h"

#include "data/handlers/BonusStatHandler.h"
#include "data/handlers/UpgradeDataHandler.h"
#include "server/IAPManager.h"

namespace {

using engine::BigNumber;
using testing_support::LookupsTest;

// Checks the upgrade and bonus handlers against hand-built tables, where model rows hold fixed
// values and client records hold what the player has. SetUp lays down one decoration with its
// record, and tests then edit or replace the shared lists. The handlers are passed no table: they
// read the shared data at each call, so an edit shows in the next result. The coin value also
// carries the rate that the bonus handler sums.
class UpgradeLookupsTest : public LookupsTest {
 protected:
  UpgradeDataHandler upgrade;
  BonusStatHandler bonus;

  static Json_Model_SpecialDeco Deco(int32_t index, std::string effect, int32_t value) {
    return Row<Json_Model_SpecialDeco>([&](auto& r) {
      r.Index = index;
      r.CodeName = "SpecialDeco_" + std::to_string(index);
      r.Effect_Kind = std::move(effect);
      r.Value = value;
      r.Upgrade_Price = 100;
      r.Upgrade_Value = 10;
      r.Price = 100;
      r.Price_Value = 10;
    });
  }
  static std::shared_ptr<Json_Client_SpecialDeco> Bought(int32_t index, int32_t level, bool found = true) {
    return Make<Json_Client_SpecialDeco>([&](auto& r) {
      r.Index = index;
      r.IsFound = found;
      r.SpecialDecoLv = level;
    });
  }
  // The base set-up runs first, then the lists are assigned. The only decoration has kind
  // Set_Effect_03, which does not feed the coin rate, so the coin tests start from a rate of
  // exactly 1.
  void SetUp() override {
    LookupsTest::SetUp();
    data().Model_SpecialDecoList = {Deco(1, "Set_Effect_03", 1)};
    data().Client_SpecialDecoList = {Bought(1, 1)};
  }
  static double Value(const BigNumber& n) { return n.ToDouble(); }
};

TEST_F(UpgradeLookupsTest, UpgradePriceByLevel) {
  // Upgrade_Price 100, Upgrade_Value 10; the exact values keep c in single precision (with
  // 1/sqrt(5) level 10 would give 302.8405818).
  const struct {
    int32_t level;
    double price;
  } cases[] = {{1, 100}, {2, 117.444444456481797}, {3, 137.851852101465621}, {10, 302.840580763261187}};
  for (const auto& c : cases) {
    // The price call takes only an index, so the level has to be written into the shared record
    // first. Level 2 costs 17.444 more than level 1, and level 3 another 20.407: the steps
    // themselves grow.
    data().Client_SpecialDecoList[0]->SpecialDecoLv = c.level;
    EXPECT_NEAR(Value(upgrade.CalculateSpecialDecoUpgradePrice(1)), c.price, 1e-9) << c.level;
  }
  data().Client_SpecialDecoList[0]->SpecialDecoLv = 1;
  EXPECT_EQ(upgrade.CalculateSpecialDecoUpgradePrice(1), BigNumber(100));  // exactly Upgrade_Price
  // Without a record the decoration counts as level 1; without a row everything reads 0.
  data().Client_SpecialDecoList.clear();
  EXPECT_EQ(upgrade.CalculateSpecialDecoUpgradePrice(1), BigNumber(100));
  // Index 2 has neither a row nor a record, and the missing row decides: the fallback to level 1
  // needs a row to take the price from.
  EXPECT_EQ(upgrade.CalculateSpecialDecoUpgradePrice(2), BigNumber(0));
}

TEST_F(UpgradeLookupsTest, CoinValueByLevelAndTheCatDayBuff) {
  // Price 100, Price_Value 10, bonus rate 1.
  const struct {
    int32_t level;
    double coins;
  } cases[] = {{0, 100}, {1, 100}, {2, 104.444444574952942}, {3, 111.851852417388682}, {10, 185.840577966612379}};
  for (bool buff : {false, true}) {
    // The buff doubles the whole value, not just the part gained by levels: level 3 gives 2 x
    // 111.85 = 223.70.
    Managers::IAP().Apply_CatDay_Buff = buff;
    for (const auto& c : cases)
      EXPECT_NEAR(Value(upgrade.CalculateSpecialDecoCoinValue(1, c.level)), c.coins * (buff ? 2 : 1), 1e-9)
          << c.level << (buff ? " with the buff" : "");
  }
  // The loop ends with the buff on. Left set on the shared manager, it would turn the 100 expected
  // next into 200.
  Managers::IAP().Apply_CatDay_Buff = false;
  EXPECT_EQ(upgrade.CalculateSpecialDecoCoinValue(1, 0), BigNumber(100));
  EXPECT_EQ(upgrade.CalculateSpecialDecoCoinValue(2, 5), BigNumber(0));  // no row
}

TEST_F(UpgradeLookupsTest, CoinBonusRateSumsTheFoodPriceSources) {
  // Decoration 1 is bought and has value 1, yet the rate is 1 and not 1.01, because its kind is
  // not the one summed here.
  EXPECT_EQ(bonus.GetCoinBonusRate(), BigNumber(1));
  // Special decoration 2 (bought), decoration-point tier 1 (claimed), remodeling decoration 7
  // (owned); the not-bought, unclaimed and unowned ones and other kinds count nothing.
  data().Model_SpecialDecoList = {Deco(1, "Set_Effect_03", 1), Deco(2, "Set_Effect_01", 5), Deco(3, "Set_Effect_01", 4)};
  // Decoration 2 is at level 3 but adds its plain value 5, not 15: the bonus does not scale with
  // the level. Counting decoration 3 as well would give 9.
  data().Client_SpecialDecoList = {Bought(1, 1), Bought(2, 3), Bought(3, 1, false)};
  data().Model_DecoPoint_RewardList = {Row<Json_Model_DecoPoint_Reward>([](auto& r) {
                                         r.Index = 1;
                                         r.Effect_Kind = "Set_Effect_01";
                                         r.Effect_Value = 3;
                                       }),
                                       Row<Json_Model_DecoPoint_Reward>([](auto& r) {
                                         r.Index = 2;
                                         r.Effect_Kind = "Set_Effect_01";
                                         r.Effect_Value = 9;
                                       })};
  data().Client_DecoPoint_Reward = {Make<Json_Client_DecoPoint_Reward>([](auto& r) {
                                      r.Index = 1;
                                      r.State = 2;
                                    }),
                                    Make<Json_Client_DecoPoint_Reward>([](auto& r) {
                                      r.Index = 2;
                                      r.State = 1;
                                    })};
  data().Model_RemodelingList = {Row<Json_Model_Remodeling>([](auto& r) {
                                   r.Index = 7;
                                   r.Effect_Num = "Set_Effect_01";
                                   r.Effect_Value = 2;
                                 }),
                                 Row<Json_Model_Remodeling>([](auto& r) {
                                   r.Index = 8;
                                   r.Effect_Num = "Set_Effect_01";
                                   r.Effect_Value = 6;
                                 })};
  data().Client_RemodelingList = {Make<Json_Client_Remodeling>([](auto& r) {
                                    r.Index = 7;
                                    r.Owned = true;
                                  }),
                                  Make<Json_Client_Remodeling>([](auto& r) { r.Index = 8; })};

  EXPECT_EQ(bonus.GetSpecialDecoStats("Set_Effect_01"), 5);
  EXPECT_EQ(bonus.GetSpecialDecoStats("Set_Effect_03"), 1);
  EXPECT_EQ(bonus.GetDecoPointStats("Set_Effect_01"), 3);
  EXPECT_EQ(bonus.GetRemodelingDecoStats("Set_Effect_01"), 2);
  EXPECT_EQ(bonus.GetRemodelingDecoStats("Set_Effect_24"), 0);
  // The three sums are percentages, added together before they are applied: 5 + 3 + 2 = 10, so 1 +
  // 10 / 100 = 1.1. Applied one after another they would give 1.05 x 1.03 x 1.02 = 1.10313.
  EXPECT_EQ(bonus.GetCoinBonusRate(), *BigNumber::Parse("1.1"));
  // The coin value carries the rate: level 1 pays Price x 1.1.
  data().Model_SpecialDecoList[1].Price = 100;
  // The record of decoration 2 says level 3, but the level passed in is what counts. At level 1
  // there is no growth, so the result is exact.
  EXPECT_EQ(upgrade.CalculateSpecialDecoCoinValue(2, 1), BigNumber(110));
}

TEST_F(UpgradeLookupsTest, InformationAndRecipeUpgrades) {
  data().Model_InfomationUpgradeList = {Row<Json_Model_Information_Upgrade>([](auto& r) {
    r.Index = 4;
    r.Effect_Kind = "Set_Effect_24";
    r.Stat = 1.5;
  })};
  // No effect kind is set on the record. A search by kind has to go through the model row:
  // Set_Effect_24 leads to index 4, and index 4 to this record.
  data().Client_InformationUpgradeList = {Make<Json_Client_Information_Upgrade>([](auto& r) {
    r.Index = 4;
    r.Lv = 2;
  })};
  data().Model_RecipeUpgradeList = {Row<Json_Model_RecipeUpgrade>([](auto& r) {
    r.Index = 1;
    r.CodeName = "Cookware_Griddle";
    r.FoodName = "Food_Pancake";
  })};
  data().Client_RecipeUpgradeList = {Make<Json_Client_Recipe_Upgrade>([](auto& r) {
    r.Index = 1;
    r.RecipeLv = 3;
  })};

  EXPECT_EQ(upgrade.FindModelInfomationUpgradeIdxBy(4).Stat, 1.5);
  EXPECT_EQ(upgrade.FindModelInfomationUpgradeBy("Set_Effect_24").Index, 4);
  // A model search without a match gives a blank row with Index 0, while a client search gives a
  // null pointer, so a caller has to test the two in different ways.
  EXPECT_EQ(upgrade.FindModelInfomationUpgradeBy("Set_Effect_99").Index, 0);
  EXPECT_EQ(upgrade.FindClientlInfomationUpgradeIdxBy(4)->Lv, 2);
  // Compares pointers: the lookup must hand out the very record in the list, not a copy, so that a
  // level written through it lands in the shared data.
  EXPECT_EQ(upgrade.FindClientlInfomationUpgradeBy("Set_Effect_24"), data().Client_InformationUpgradeList[0]);
  EXPECT_EQ(upgrade.FindClientlInfomationUpgradeBy("Set_Effect_99"), nullptr);
  EXPECT_EQ(upgrade.FindModelRecipeUpgradeBy("Cookware_Griddle").FoodName, "Food_Pancake");
  EXPECT_EQ(upgrade.FindModelRecipeUpgradeIdxBy(1).CodeName, "Cookware_Griddle");
  EXPECT_EQ(upgrade.FindClientlRecipeUpgradeIdxBy(1)->RecipeLv, 3);
  EXPECT_EQ(upgrade.FindClientlRecipeUpgradeIdxBy(2), nullptr);
  EXPECT_EQ(upgrade.FindModelSpecialDecoIdxBy(1).Effect_Kind, "Set_Effect_03");
  EXPECT_EQ(upgrade.FindModelSpecialDecoIdxBy(9).Price, 0);
  EXPECT_EQ(upgrade.FindClientSpecialDecoIdxBy(1), data().Client_SpecialDecoList[0]);
}

}  // namespace
