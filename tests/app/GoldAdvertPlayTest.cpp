// The gold advert script played by the town runner on the sample account: the panel slides in
// after three minutes with its fifty-minute offer, its press by path plays the advert and pays
// once into the coin counter, and the urgent banner shows the sample notice on two lines; the
// advert balloon, tapped as it passes, pays its advert's income once. The scripts' expect steps
// check the screens.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(GoldAdvertPlayTest, ThePanelIsPressedByItsPathAndPaysOnce) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/goldad.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"UI_GoldAD [Image, Button, UI_GoldAD]", "Txt_Reward [Text] \"<sprite=0>+",
                           ": press Canvas - HUD Panels/UI_GoldAD", "(RewardAD Main_GoldAD)",
                           "Txt_Message [Text] \"Market maintenance on Sunday night\\nThe stalls close"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(testing_support::CountOf(text, "cause ADReward_Main_GoldAD"), 1) << text;
  // The coin counter shows the payment: its amount in the second look is another than in the first.
  const auto coinAmount = [&](std::size_t from) {
    const std::size_t counter = text.find("UI_Coin [Image, Button, UI_Coin]", from);
    const std::size_t label = text.find("Txt_Amount [Text] \"", counter);
    if (counter == std::string::npos || label == std::string::npos) return std::string();
    const std::size_t start = label + 19;
    return text.substr(start, text.find('"', start) - start);
  };
  const std::size_t press = text.find("press Canvas - HUD Panels/UI_GoldAD");
  ASSERT_NE(press, std::string::npos) << text;
  const std::string before = coinAmount(text.rfind(": dump", press));
  const std::string after = coinAmount(press);
  EXPECT_FALSE(before.empty()) << text;
  EXPECT_FALSE(after.empty()) << text;
  EXPECT_NE(before, after) << text;
}

TEST(GoldAdvertPlayTest, ATapOnThePassingBalloonOffersTheIncomeAndItsAdvertPaysThreeTimesOnce) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/balloon.txt");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "popup     Popup_AdvertisingBalloon"), 1u) << run.text;
  EXPECT_EQ(testing_support::CountOf(run.text, "(item_earn Coin, cause ADReward_Balloon)"), 1u) << run.text;
}

}  // namespace
