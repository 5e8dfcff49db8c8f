// The Halloween token shop played by the town runner on the sample account: the shop's portrait is
// unlocked for its price in treats, and an event package bought from the store gives its treats and
// its diamonds once the server has checked the purchase (a cancelled purchase gives nothing). The
// script's expect steps check the screens on the way; this test checks the run's report.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(TokenShopPlayTest, ThePortraitIsUnlockedForItsPriceAndAnEventPackagePaysItsDiamondsOnce) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/tokenshop.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  EXPECT_EQ(testing_support::CountOf(text, "(profileimage_earn ProfileImage_Halloween25, cause Purchase_TokenEventShop)"), 1u) << text;
  EXPECT_EQ(testing_support::CountOf(text, "POST shop/purchase -> 200"), 1u) << "the completed purchase only";
  EXPECT_EQ(testing_support::CountOf(text, "analytics purchase_revenue"), 1u);
  EXPECT_EQ(testing_support::CountOf(text, "Purchase_Package"), 0u) << "the diamonds come with the checked purchase";
  EXPECT_NE(text.find("diamonds 0 -> 30"), std::string::npos) << text;
}

}  // namespace
