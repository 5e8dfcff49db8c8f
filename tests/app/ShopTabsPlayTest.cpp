// The roulette and special-sale tabs played by the town runner on the sample account "currency":
// the roulette's spin in the shop and again from the main screen's capsule button (prize drawn at
// the advert, granted at the confirm), and the sale's cap refusal, half-price purchase, advert box
// and paid rotation. The scripts' expect steps check the screens; these tests check the reports.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(ShopTabsPlayTest, TwoSpinsAreLoggedAtTheAdvertAndGrantedAtTheConfirm) {
  const app_test::ScriptRun run = app_test::PlayScript("currency", "content/scripts/shop_roullet.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(RewardAD Roullet)"), 2u);
  EXPECT_EQ(testing_support::CountOf(run.text, "(shop_roullet roullet)"), 2u);
  EXPECT_EQ(testing_support::CountOf(run.text, "cause Reward_Roullet)"), 2u) << run.text;
  EXPECT_NE(run.text.find("popup     Popup_CapsuleGacha"), std::string::npos);
}

TEST(ShopTabsPlayTest, TheSaleChargesOnlyTheHalfPriceItemAndThePaidRotation) {
  const app_test::ScriptRun run = app_test::PlayScript("currency", "content/scripts/shop_specialsale.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  EXPECT_NE(text.find("POST cash/use?type=Shop_Item_Sale_50&sub_id=208 -> 200"), std::string::npos) << text;
  EXPECT_NE(text.find("POST cash/use?type=Shop_Rotation_SpecialSale&sub_id=0 -> 200"), std::string::npos);
  EXPECT_EQ(testing_support::CountOf(text, "POST cash/use"), 2u) << "the yarn ball at its cap is refused before any charge";
  EXPECT_EQ(testing_support::CountOf(text, "(item_earn Gift_004, cause Purchase_Item)"), 1u);
  EXPECT_EQ(testing_support::CountOf(text, "(item_earn Gift_Feather, cause Purchase_Item)"), 1u);
  EXPECT_EQ(text.find("item_earn Gift_Yarn"), std::string::npos);
}

TEST(ShopTabsPlayTest, TheBagShowsTheHeldItemsAndItsDotsGoWhenItCloses) {
  const app_test::ScriptRun run = app_test::PlayScript("currency", "content/scripts/inventory.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "popup     Popup_Inventory"), 2u);
  EXPECT_NE(run.text.find("popup     Popup_InvenInfo"), std::string::npos);
}

}  // namespace
