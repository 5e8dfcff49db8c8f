// The package tab played by the town runner on the sample account "packages": the starter pack is
// checked with the server, a cancelled store purchase grants nothing, the completed one earns its
// diamonds through "Purchase_Package" once, and the free daily package earns its 30 diamonds
// through "Shop_Pacakge_Free" with its goods granted after the server's answer. The script's
// expect steps check the screens on the way; this test checks the run's report.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(ShopPackagesPlayTest, APackageIsGrantedOnlyOnTheStoresCompletionAndTheFreePackageThroughTheServer) {
  const app_test::ScriptRun run = app_test::PlayScript("packages", "content/scripts/shop_packages.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  EXPECT_EQ(testing_support::CountOf(text, "POST shop/product_check -> 200"), 1u);
  EXPECT_EQ(testing_support::CountOf(text, "POST shop/purchase -> 200"), 1u) << "one check, with the package's diamonds";
  EXPECT_EQ(testing_support::CountOf(text, "Purchase_Package"), 0u) << "no separate grant road";
  EXPECT_EQ(testing_support::CountOf(text, "(furniture_earn Sofa_05, cause IAP_Starter_Package)"), 1u);
  const auto claim = text.find("POST cash/earn?type=Shop_Pacakge_Free&sub_id=0 -> 200");
  const auto goods = text.find("(item_earn Gift_Yarn, cause Purchase_ItemPackage_Daily)");
  ASSERT_NE(claim, std::string::npos) << text;
  ASSERT_NE(goods, std::string::npos) << text;
  EXPECT_LT(claim, goods) << "the goods follow the server's answer";
  EXPECT_EQ(testing_support::CountOf(text, "(item_earn Coin, cause Purchase_ItemPackage_Daily)"), 1u);
  EXPECT_NE(text.find("wallet: coins 5a -> "), std::string::npos);
  EXPECT_NE(text.find("diamonds 150 -> 280"), std::string::npos) << text;
}

}  // namespace
