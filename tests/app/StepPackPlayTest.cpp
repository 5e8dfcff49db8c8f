// The step pack played by the town runner on the sample account "steppack": the free diamond step
// and the bought paid step earn their diamonds through "SpecialPack_Remodel", each once, and the
// paid step's Chur follows the server's answer. The script's expect steps check the pack on the
// way; this test checks the run's report.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(StepPackPlayTest, TheStepsAreClaimedInOrderAndThePaidStepOnlyAfterItsPurchase) {
  const app_test::ScriptRun run = app_test::PlayScript("steppack", "content/scripts/steppack.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  const std::string& text = run.text;
  EXPECT_EQ(Count(text, "(item_earn Coin, cause SpecialPack_FreeReward)"), 1u);
  EXPECT_EQ(Count(text, "POST cash/earn?type=SpecialPack_Remodel&sub_id=50 -> 200"), 2u);
  const auto last = text.rfind("POST cash/earn?type=SpecialPack_Remodel&sub_id=50 -> 200");
  const auto chur = text.find("(item_earn Chur, cause SpecialPack_IAPReward)");
  ASSERT_NE(chur, std::string::npos) << text;
  EXPECT_LT(last, chur) << "the Chur follows the server's answer";
  EXPECT_NE(text.find("diamonds 150 -> 250"), std::string::npos) << text;
}

}  // namespace
