// The passes script played by the town runner: the pass button opens the pass list, the season
// pass claims a diamond reward and buys a level through the server, a full mission is claimed, and
// the level pass and the cookware pass each claim their first open reward. The script's expect
// steps check the screens; this test checks the server calls in their order.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(PassesPlayTest, ThePassButtonLeadsToEveryPassAndItsClaimsGoThroughTheServer) {
  const app_test::ScriptRun run = app_test::PlayScript("passes", "content/scripts/passes.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto list = text.find("popup     Popup_PassList\n");
  ASSERT_NE(list, std::string::npos) << text;
  const auto reward = text.find("request   POST cash/earn?type=Reward_SeasonPass&sub_id=5 -> 200", list);
  ASSERT_NE(reward, std::string::npos) << text;
  const auto level = text.find("request   POST cash/use?type=Buy_SeasonPassLevel&sub_id=1 -> 200", reward);
  ASSERT_NE(level, std::string::npos) << text;
  const auto step = text.find("request   POST cash/earn?type=Pass_LevelUp_Free&sub_id=100 -> 200", level);
  ASSERT_NE(step, std::string::npos) << text;
  EXPECT_EQ(text.find("Pass_LevelUp_Pay"), std::string::npos) << "the paid track is locked";
  const auto cookware = text.find("request   POST cash/earn?type=Pass_Cookware&sub_id=1 -> 200", step);
  ASSERT_NE(cookware, std::string::npos) << text;
  // The paid box: the product check, the checked purchase, then its claim, which the server pays
  // only against that purchase.
  const auto check = text.find("request   POST shop/product_check -> 200", cookware);
  const auto bought = text.find("request   POST shop/purchase -> 200", cookware);
  const auto paid = text.find("request   POST cash/earn?type=Pass_Cookware&sub_id=2 -> 200", cookware);
  ASSERT_NE(check, std::string::npos) << text;
  ASSERT_NE(bought, std::string::npos) << text;
  ASSERT_NE(paid, std::string::npos) << text;
  EXPECT_LT(check, bought);
  EXPECT_LT(bought, paid);
  EXPECT_NE(text.find("diamonds 100 -> 205"), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

}  // namespace
