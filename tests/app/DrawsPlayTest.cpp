// The draws played by the town runner on the sample account "draws": the station-skin draw (two
// draws spend their gold scoops once each, the 50-draw bonus is claimed once from the server, the
// draw without scoops opens the shortage), the furniture tab's free furniture and the furniture
// draw of the first set (a single draw, a five-draw and an advert's free draw), and the costume
// shop (a bought slot, the advert slot, a free rotation). The scripts' expect steps check the screens; these
// tests check the reports.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(SkinDrawPlayTest, TwoDrawsSpendTheirScoopsOnceAndTheBonusIsClaimedOnce) {
  const app_test::ScriptRun run = app_test::PlayScript("draws", "content/scripts/shop_skindraw.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(item_use GoldScoop, cause Gacha_CookwareSkin)"), 2u) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "POST cash/earn?type=CookwareSkinDraw_Bonus&sub_id=0 -> 200"), 1u);
  EXPECT_NE(run.text.find("popup     Popup_NotEnoughGoldScoop"), std::string::npos);
}

TEST(FurnitureDrawPlayTest, TheSetsDrawsSpendOnceEachAndTheFreeDrawWatchesOneAdvert) {
  const app_test::ScriptRun run = app_test::PlayScript("draws", "content/scripts/shop_furnituredraw.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(item_use FishCoin, cause Gacha_Furniture)"), 2u) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(furniture_gacha draw1)"), 2u);
  EXPECT_EQ(testing_support::CountOf(run.text, "(furniture_gacha draw5)"), 1u);
  EXPECT_EQ(testing_support::CountOf(run.text, "(Collect_FurnitureSet 1)"), 1u);
  EXPECT_EQ(testing_support::CountOf(run.text, "(RewardAD ShopDrawFurniture)"), 1u);
  EXPECT_EQ(testing_support::CountOf(run.text, "cause Shop_FurnitureAD)"), 1u) << "the tab's free furniture, claimed once";
}

TEST(CostumeShopPlayTest, TheBoughtSlotIsChargedOnceAndTheAdvertSlotGivesItsCostume) {
  const app_test::ScriptRun run = app_test::PlayScript("draws", "content/scripts/shop_costume.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "POST cash/use?type=Shop_Buy_Customize&sub_id="), 1u) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(RewardAD ShopCustomize)"), 1u);
  EXPECT_EQ(testing_support::CountOf(run.text, "cause Purchase_Customize)"), 3u) << "the diamonds' audit and two costumes";
}

}  // namespace
