// The support script played by the town runner on the sample account: the invite, contact and
// review popups (opened by name: nothing on the town's screen opens them), the review's gift paid on
// the way back from the store, and the sponsors' board tapped in the town with its gift; the
// diamond counter shows each gift. The script's expect steps check the screens.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(SupportPlayTest, TheReviewAndSponsorGiftsArePaidOnceEach) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/support.txt");
  const std::string& text = run.text;
  // Exit 0: every expect step held (a failed one ends the run with 2).
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_EQ(testing_support::CountOf(text, "cash/earn?type=Review&sub_id=0 -> 200"), 1) << text;
  EXPECT_EQ(testing_support::CountOf(text, "(item_earn Diamond, cause Reward_RedavadosSponsor)"), 1) << text;
  const auto tap = text.find("tap 12 -4");
  ASSERT_NE(tap, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_RedavadoSponsor", tap), std::string::npos) << text;
  EXPECT_NE(text.find("diamonds 0 -> 350"), std::string::npos) << text;
}

}  // namespace
