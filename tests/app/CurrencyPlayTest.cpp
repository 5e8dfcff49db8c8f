// The counters script played by the town runner on the sample account: a tap on the coin counter
// opens the shop behind the ink at its currency tab, and the profile card shows the player's name,
// frame and mission bar; the script's expect steps check the screens.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(CurrencyPlayTest, TheCoinCounterOpensTheShopsCurrencyTab) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/currency.txt");
  const std::string& text = run.text;
  // Exit 0: every expect step held (a failed one ends the run with 2).
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto press = text.find("press Canvas - Main/UI_Currencies/UI_Coin");
  ASSERT_NE(press, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_Shop", press), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

}  // namespace
