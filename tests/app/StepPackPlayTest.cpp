// The step pack played by the town runner on the sample account "steppack": the free diamond step
// earns its diamonds through "SpecialPack_Remodel", the paid step is bought once through the store,
// its diamonds paid by the server's check of the purchase, and its claim grants the Chur. The
// script's expect steps check the pack on the way; this test checks the run's report.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(StepPackPlayTest, TheStepsAreClaimedInOrderAndThePaidStepIsBoughtOnce) {
  const app_test::ScriptRun run = app_test::PlayScript("steppack", "content/scripts/steppack.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  EXPECT_EQ(testing_support::CountOf(text, "(item_earn Coin, cause SpecialPack_FreeReward)"), 1u);
  EXPECT_EQ(testing_support::CountOf(text, "POST cash/earn?type=SpecialPack_Remodel&sub_id=50 -> 200"), 1u) << "the free step's";
  EXPECT_EQ(testing_support::CountOf(text, "POST shop/purchase -> 200"), 1u) << "one purchase, checked once";
  EXPECT_EQ(testing_support::CountOf(text, "analytics purchase_revenue"), 1u);
  const auto bought = text.find("POST shop/purchase -> 200");
  const auto chur = text.find("(item_earn Chur, cause SpecialPack_IAPReward)");
  ASSERT_NE(chur, std::string::npos) << text;
  EXPECT_LT(bought, chur) << "the claim follows the purchase";
  EXPECT_NE(text.find("diamonds 150 -> 250"), std::string::npos) << text;
}

}  // namespace
