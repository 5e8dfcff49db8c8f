// The information desk's cached values, texts and prices, and the recipe costs, price bonus and
// upgradeable flag.
#include "data/LookupsTestFixture.h"

#include <vector>

#include "core/ObserverManager.h"
#include "data/DataFinder.h"
#include "restaurant/InformationUpgradeManager.h"
#include "restaurant/RecipeUpgradeManager.h"
#include "state/GameManager.h"

namespace {

using testing_support::LookupsTest;

// Starts with empty upgrade lists, so a test sees just the rows it adds, and counts how often the
// ability event is raised.
class InformationUpgradeTest : public LookupsTest {
 protected:
  void SetUp() override {
    LookupsTest::SetUp();
    data().Model_InfomationUpgradeList.clear();
    data().Client_InformationUpgradeList.clear();
    Managers::Observer().eCheckAbility.Add(this, [this] { ++raised; });
  }
  void TearDown() override {
    // The listener captures this fixture and is registered under its address. It has to go before
    // the fixture does, or a later event would call into a destroyed object.
    Managers::Observer().eCheckAbility.Remove(this);
    LookupsTest::TearDown();
  }
  // Adds an upgrade's table row and the player's record of it, tied together by the same Index.
  // Price 100, step 50 and maximum level 10 are the same for all upgrades.
  void Upgrade(int32_t index, std::string kind, double stat, int32_t lv) {
    data().Model_InfomationUpgradeList.push_back(Row<Json_Model_Information_Upgrade>([&](auto& r) {
      r.Index = index;
      r.Effect_Kind = kind;
      r.Stat = stat;
      r.Price = 100;
      r.Value = 50;
      r.Max_Lv = 10;
    }));
    data().Client_InformationUpgradeList.push_back(Make<Json_Client_Information_Upgrade>([&](auto& r) {
      r.Index = index;
      r.Lv = lv;
    }));
  }
  InformationUpgradeManager& desk() { return Managers::InformationUpgrade(); }
  int raised = 0;
};

TEST_F(InformationUpgradeTest, InitCachesStatTimesLevelForEveryKind) {
  Upgrade(1, "Set_Effect_01", 2, 3);
  Upgrade(2, "Set_Effect_02", 0.01, 4);
  Upgrade(3, "Set_Effect_03", 1.5, 3);  // int field: 4.5 keeps 4
  Upgrade(4, "Set_Effect_05", 10, 2);
  Upgrade(5, "Set_Effect_07", 1.5, 2);
  Upgrade(6, "Set_Effect_09", 1, 6);
  Upgrade(7, "Set_Effect_10", 2, 5);
  Upgrade(8, "Set_Effect_11", 1, 2);
  Upgrade(9, "Set_Effect_12", 3, 3);
  Upgrade(10, "Set_Effect_24", 5, 1);
  Upgrade(11, "Set_Effect_25", 1, 4);
  Upgrade(12, "Set_Effect_30", 5, 2);
  Upgrade(13, "Set_Effect_31", 1, 7);
  Upgrade(14, "Set_Effect_32", 10, 1);
  desk().Init();
  // One event for each of the 14 rows, not a single one for the whole pass.
  EXPECT_EQ(raised, 14);
  EXPECT_EQ(desk()._IU_FoodPriceUp, 6);
  // Exact comparison works here because multiplying by 4 is exact in binary floating point.
  // Another level could need a tolerance.
  EXPECT_EQ(desk()._IU_MackerelRate, 0.04);
  EXPECT_EQ(desk()._IU_PurchaserMaxCountUp, 4);
  EXPECT_EQ(desk()._IU_OfflienMaxTimeUp, 20);
  EXPECT_EQ(desk()._IU_CookwareUpgradePriceDown, 3);
  EXPECT_EQ(desk()._IU_FoodTimeDown, 6);
  EXPECT_EQ(desk()._IU_PurchaserMoveSpeedUp, 10);
  EXPECT_EQ(desk()._IU_PurchaserBusCountUp, 2);
  EXPECT_EQ(desk()._IU_OfflienRewardUp, 9);
  EXPECT_EQ(desk()._IU_RemodelChuruRewardUp, 5);
  EXPECT_EQ(desk()._IU_CookwareBaseLvUp, 4);
  EXPECT_EQ(desk()._IU_FeverRewardUp, 10);
  EXPECT_EQ(desk()._IU_FeverCriticalRateUp, 7);
  EXPECT_EQ(desk()._IU_FeverCriticalRewardUp, 10);
}

// The next text is worked out for one level more: 2.5 x 3 = 7.5 now and 2.5 x 4 = 10 next. Of
// these kinds the first alone adds a percent sign, and only to its next text. A kind without a row
// gives empty texts.
TEST_F(InformationUpgradeTest, StatTextsAndNextStatTexts) {
  Upgrade(1, "Set_Effect_01", 2.5, 3);
  Upgrade(3, "Set_Effect_03", 1, 2);
  Upgrade(4, "Set_Effect_05", 0.5, 3);
  Upgrade(11, "Set_Effect_25", 1, 4);
  desk().Init();
  const struct {
    const char* kind;
    const char* stat;
    const char* next;
  } cases[] = {{"Set_Effect_01", "7.5", "10%"},
               {"Set_Effect_03", "2", "3"},
               {"Set_Effect_05", "1.5", "2"},
               {"Set_Effect_25", "4", "5"},
               {"Set_Effect_14", "", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(desk().GetStat(c.kind), c.stat) << c.kind;
    EXPECT_EQ(desk().GetNextStat(c.kind), c.next) << c.kind;
  }
}

TEST_F(InformationUpgradeTest, PriceGrowsFromTheSecondLevel) {
  Upgrade(11, "Set_Effect_25", 1, 0);
  const Json_Model_Information_Upgrade row = data().Model_InfomationUpgradeList[0];
  const struct {
    int32_t lv;
    // Levels 0 and 1 both cost the base of 100. From there each level adds 50, so level 3 costs
    // 100 + 2 x 50 = 200.
    int32_t price;
  } cases[] = {{0, 100}, {1, 100}, {2, 150}, {3, 200}};
  for (const auto& c : cases) {
    data().Client_InformationUpgradeList[0]->Lv = c.lv;
    EXPECT_EQ(desk().GetPrice(row), c.price) << c.lv;
  }
  // Without a player record the price falls back to the base, and the ability calculation returns
  // the given 7 unchanged.
  data().Client_InformationUpgradeList.clear();
  EXPECT_EQ(desk().GetPrice(row), 100);
  EXPECT_EQ(desk().CalculationAbility(row, 7), 7);
}

class RecipeUpgradeTest : public LookupsTest {
 protected:
  void SetUp() override {
    LookupsTest::SetUp();
    // The three texts hold the base cost, the growth per level and the extra for every tenth
    // level, each split by slashes into the three kinds of pieces.
    data().Model_RecipeUpgradeList = {Recipe(1, "10/0/0", "5/2/0", "3/1/1"), Recipe(2, "0/4/0", "1/1/1", "0/0/0")};
    data().Client_RecipeUpgradeList = {Level(1, 1), Level(2, 1)};
    // The three piece rows of the inventory.
    data().Model_PlayerInventoryList.clear();
    data().Client_PlayerInventoryList.clear();
    for (int32_t i = 0; i < 3; ++i) {
      auto row = std::make_shared<Json_Model_PlayerInventory>();
      row->Index = 400 + i;
      row->CodeName = "RecipePiece_0" + std::to_string(i + 1);
      data().Model_PlayerInventoryList.push_back(row);
      data().Client_PlayerInventoryList.push_back(Make<Json_Client_PlayerInventory>([&](auto& r) {
        r.Index = 400 + i;
        r.value = "0";
      }));
    }
    Hold(0, 0, 0);
  }
  static Json_Model_RecipeUpgrade Recipe(int32_t index, std::string item, std::string upgrade, std::string plus) {
    return Row<Json_Model_RecipeUpgrade>([&](auto& r) {
      r.Index = index;
      r.CodeName = index == 1 ? "Cookware_Cauldron" : "Cookware_FishGrill";
      r.RecipeItem = item;
      r.RecipeItem_Upgrade = upgrade;
      r.RecipeItem_Plus = plus;
    });
  }
  static std::shared_ptr<Json_Client_Recipe_Upgrade> Level(int32_t index, int32_t lv) {
    return Make<Json_Client_Recipe_Upgrade>([&](auto& r) {
      r.Index = index;
      r.RecipeLv = lv;
    });
  }
  void Hold(int32_t p1, int32_t p2, int32_t p3) {
    Managers::Game().SetRecipePiece_01(p1);
    Managers::Game().SetRecipePiece_02(p2);
    Managers::Game().SetRecipePiece_03(p3);
    // Reads one count back, so a missing inventory row shows here and not as a puzzling flag
    // later. A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(Managers::Game().RecipePiece_03(), p3);
  }
  RecipeUpgradeManager& recipe() { return Managers::RecipeUpgrade(); }
};

TEST_F(RecipeUpgradeTest, CostsByLevel) {
  const struct {
    int32_t lv;
    // Cost is base + growth x (level - 1) + extra x (level / 10, rounded down). At level 20 the
    // first piece costs 10 + 5 x 19 + 3 x 2 = 111, the second 2 x 19 + 1 x 2 = 40.
    std::vector<int32_t> cost;
  } cases[] = {{1, {10, 0, 0}}, {4, {25, 6, 0}}, {10, {58, 19, 1}}, {20, {111, 40, 2}}};
  for (const auto& c : cases) {
    data().Client_RecipeUpgradeList[0]->RecipeLv = c.lv;
    EXPECT_EQ(recipe().GetPrice(data().Model_RecipeUpgradeList[0]), c.cost) << c.lv;
  }
}

TEST_F(RecipeUpgradeTest, MalformedTextsCountZero) {
  data().Client_RecipeUpgradeList[0]->RecipeLv = 4;
  for (const char* bad : {"", "10/0", "10/0/0/0", "a/b/c", "10//0", "10/0/x"}) {
    Json_Model_RecipeUpgrade row = data().Model_RecipeUpgradeList[0];
    row.RecipeItem = bad;
    // One bad part voids the whole base text: "10/0/x" does not keep its 10. At level 4 only the
    // growth is left, 5 x 3 = 15 and 2 x 3 = 6.
    EXPECT_EQ(recipe().GetPrice(row), (std::vector<int32_t>{15, 6, 0})) << bad;
  }
}

TEST_F(RecipeUpgradeTest, PriceBonusIsTwentyPercentPerLevelAboveOne) {
  const Json_Model_RecipeUpgrade row = data().Model_RecipeUpgradeList[0];
  EXPECT_EQ(recipe().CalculationAbility(row, 1), 0);
  // The second argument is the level to count from: the results fit 20 x (level - argument), so
  // level 1 gives 20 from 0, and level 4 gives 60 from 1.
  EXPECT_EQ(recipe().CalculationAbility(row, 0), 20);
  data().Client_RecipeUpgradeList[0]->RecipeLv = 4;
  EXPECT_EQ(recipe().CalculationAbility(row, 1), 60);
  // A recipe without its record counts as level 1.
  data().Client_RecipeUpgradeList.clear();
  EXPECT_EQ(recipe().CalculationAbility(row, 1), 0);
}

TEST_F(RecipeUpgradeTest, UpgradeableWhenSomeRecipeIsAffordable) {
  recipe().Init();
  EXPECT_FALSE(recipe().IsRecipeUpgradeable);
  Hold(9, 4, 0);  // one piece 01 short of the first, piece 02 enough for the second
  recipe().CheckRecipeUpgradeable();
  EXPECT_TRUE(recipe().IsRecipeUpgradeable);
  Hold(10, 3, 0);  // the first now, not the second
  recipe().CheckRecipeUpgradeable();
  EXPECT_TRUE(recipe().IsRecipeUpgradeable);
  // Nine of piece 01 and three of piece 02 miss both costs by one, and the five of piece 03 do not
  // help, as neither recipe asks for them at level 1.
  Hold(9, 3, 5);
  recipe().CheckRecipeUpgradeable();
  EXPECT_FALSE(recipe().IsRecipeUpgradeable);
}

TEST_F(RecipeUpgradeTest, PieceGainsAndUsesReCheckTheFlag) {
  recipe().Init();
  ASSERT_FALSE(recipe().IsRecipeUpgradeable);
  Managers::Game().GainPlayerItem("RecipePiece_01", "Test", engine::BigNumber(10));
  EXPECT_TRUE(recipe().IsRecipeUpgradeable);
  // Dropping from 10 to 9 pieces puts the first recipe out of reach again. The test never calls
  // the check itself, so gaining and using pieces must both trigger it.
  Managers::Game().UsePlayerItem("RecipePiece_01", 1, "Test");
  EXPECT_FALSE(recipe().IsRecipeUpgradeable);
}

}  // namespace
