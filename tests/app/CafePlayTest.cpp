// The cafe script played by the town runner on the sample account "cafe": the host's enter button
// opens the cafe screen, where an energy tap makes an item, the first order is served, the item
// panel uses, discards and sells, and the shop sells income for coffee beans, each step checked by
// the script's own expect steps and the requests and wallet changes here.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(CafePlayTest, TheHostLeadsIntoTheCafeWhereEnergyOrdersTheItemPanelAndTheShopPlay) {
  const app_test::ScriptRun run = app_test::PlayScript("cafe", "content/scripts/cafe.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto enter = text.find("press Canvas - World (Layer : GameObject)/UI_DessertCafe/Btn_Enter");
  ASSERT_NE(enter, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_DessertCafe", enter), std::string::npos) << text;
  // The served order, the sale and the purchase go through the wallet with their causes.
  for (const char* line : {"item_earn CoffeeBeans, cause MergeMissionClear", "item_earn CoffeeBeans, cause SellingMergeItems",
                           "item_earn Coin, cause MergeItem_Coin_03", "item_use CoffeeBeans, cause Purchase_MergeShop",
                           "item_earn Coin, cause Purchase_MergeShop"})
    EXPECT_NE(text.find(line, enter), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

TEST(CafePlayTest, TheStorageTakesBackAnItemSellsASlotForDiamondsAndKeepsADroppedItem) {
  const app_test::ScriptRun run = app_test::PlayScript("cafestore", "content/scripts/cafe_inventory.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto buy = text.find("press Popup_MergeInventoryPurchase/Container/Btn_Purchase");
  ASSERT_NE(buy, std::string::npos) << text;
  EXPECT_NE(text.find("cash/use?type=Buy_MergeInventory", buy), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

TEST(CafePlayTest, ALevelThreeTownWithoutAFoundItemLearnsTheCafeThenHearsOfTheSeasonPass) {
  const app_test::ScriptRun run = app_test::PlayScript("cafelesson", "content/scripts/cafe_lesson.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto cafe = text.find("tutorial: StartTutorial 23");
  ASSERT_NE(cafe, std::string::npos) << text;
  const auto beans = text.find("item_earn CoffeeBeans, cause Tutorial_DessrtCafe", cafe);
  EXPECT_NE(beans, std::string::npos) << text;
  const auto pass = text.find("tutorial: StartTutorial 24", cafe);
  ASSERT_NE(pass, std::string::npos) << text;
  EXPECT_LT(beans, pass);
  EXPECT_NE(text.find("tutorial: EndTutorial", pass), std::string::npos) << "the pass list ends the season-pass lesson";
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

TEST(CafePlayTest, AtNoEnergyTheButtonOffersMoreAndARerolledOrdersWaitIsSkippedByAnAdvert) {
  const app_test::ScriptRun run = app_test::PlayScript("cafeempty", "content/scripts/cafe_energy.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* popup : {"Popup_PossibleMerges", "Popup_MergeEnergy", "Popup_MergeMissionAds"})
    EXPECT_EQ(testing_support::CountOf(text, std::string("popup     ") + popup), 1u) << popup << "\n" << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

}  // namespace
