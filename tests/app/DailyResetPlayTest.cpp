// The daily reset played through by the town runner on the sample account "packages", the clock
// starting two minutes before noon: the shop open across the reset shows the refilled free package,
// roulette spins and advert counts; once it closes the new day's attendance offer opens, and the
// daily missions are drawn anew. The script's expect steps check the screens.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(DailyResetPlayTest, TheShopOpenAcrossNoonShowsTheRefilledCountsAndTheNewDaysOffersFollow) {
  const app_test::ScriptRun run = app_test::PlayScript("packages", "content/scripts/daily_reset.txt", "--clock 11:58");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  // The attendance offer waits for the shop: it opens after the close, not over the open shop.
  const auto closed = text.find("press Popup_Shop/Container/Btn_Close", text.find("Tab_Currency", text.find("wait 80")));
  ASSERT_NE(closed, std::string::npos) << text;
  const auto offer = text.find("popup     Popup_Attendance");
  ASSERT_NE(offer, std::string::npos) << text;
  EXPECT_GT(offer, closed) << text;
  // The free package is claimed once before noon, through the server.
  const std::string claim = "item_earn Diamond, cause Purchase_ItemPackage_Daily";
  const auto claimed = text.find(claim);
  ASSERT_NE(claimed, std::string::npos) << text;
  EXPECT_EQ(text.find(claim, claimed + 1), std::string::npos) << text;
}

}  // namespace
