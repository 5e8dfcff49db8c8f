// The currency tab played by the town runner on the sample account "currency" (150 diamonds): the
// two-hour coin offer is charged through "Shop_Money_Coin" and granted after the server's answer,
// the coin and fish-coin adverts pay locally three times each, the diamond advert earns through
// "Shop_AD_Diamond", an offer too dear opens the shortage popup without a charge, and a diamond
// package bought from the store is paid by the server's check of the purchase, once, while a failed
// or cancelled purchase asks the server nothing. The script's expect
// steps check the screen on the way; this test checks the run's report.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(ShopCurrencyPlayTest, OffersAreChargedByTheServerAndAdvertsPayUntilTheBoxesAreSoldOut) {
  const app_test::ScriptRun run = app_test::PlayScript("currency", "content/scripts/shop_currency.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  const auto charge = text.find("POST cash/use?type=Shop_Money_Coin&sub_id=22 -> 200");
  const auto grant = text.find("(item_earn Coin, cause Purchase_Coin)");
  ASSERT_NE(charge, std::string::npos) << text;
  ASSERT_NE(grant, std::string::npos) << text;
  EXPECT_LT(charge, grant) << "the coins follow the server's answer";
  EXPECT_EQ(testing_support::CountOf(text, "cause ADReward_ShopCoin)"), 3u);
  EXPECT_EQ(testing_support::CountOf(text, "(item_earn FishCoin, cause Purchase_FishCoin)"), 3u);
  EXPECT_EQ(testing_support::CountOf(text, "POST cash/earn?type=Shop_AD_Diamond&sub_id=0 -> 200"), 1u);
  EXPECT_EQ(testing_support::CountOf(text, "POST cash/use"), 1u);
  EXPECT_NE(text.find("popup     Popup_Shop_NotEnough_Moneys"), std::string::npos);
  // One diamond package: one check, its diamonds on the server's balance once.
  EXPECT_EQ(testing_support::CountOf(text, "POST shop/purchase -> 200"), 1u) << text;
  EXPECT_EQ(testing_support::CountOf(text, "(item_earn Diamond, cause Purchase_Diamond)"), 1u);
  EXPECT_EQ(testing_support::CountOf(text, "analytics purchase_revenue"), 1u);
  EXPECT_NE(text.find("diamonds 150 -> 190"), std::string::npos) << text;
}

}  // namespace
