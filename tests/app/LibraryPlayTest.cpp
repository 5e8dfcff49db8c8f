// The library and decoration-point scripts played by the town runner on the library account: the
// librarian's tap opens the book, whose tabs, encyclopedias, friend claim and achievement stamps
// the script's expect steps check; the HUD counter opens the decoration points, whose claim pays
// coins and whose effect cell explains the effect.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(LibraryPlayTest, TheLibrarianOpensTheBookAndItsClaimsAreGranted) {
  const app_test::ScriptRun run = app_test::PlayScript("library", "content/scripts/library.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto tap = text.find("tap 1.5 -12");
  ASSERT_NE(tap, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_Library", tap), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
  // The friend's claim and the first SellFood stamp go to the server, each once.
  const auto friendClaim = text.find("cash/earn?type=CollectFriend&sub_id=1 -> 200");
  ASSERT_NE(friendClaim, std::string::npos) << text;
  EXPECT_EQ(text.find("cash/earn?type=CollectFriend", friendClaim + 1), std::string::npos) << text;
  const auto stamp = text.find("cash/earn?type=Achieve_Sell_Food&sub_id=1 -> 200");
  ASSERT_NE(stamp, std::string::npos) << text;
  EXPECT_GT(stamp, friendClaim);
  // The fish-coin stamp is paid on the device.
  EXPECT_EQ(text.find("cash/earn?type=Achieve_Catch_BadGuest"), std::string::npos) << text;
  EXPECT_NE(text.find("diamonds 0 -> 20"), std::string::npos) << text;
}

TEST(LibraryPlayTest, TheDecorationCounterOpensTheRatingsAndAClaimPaysCoins) {
  const app_test::ScriptRun run = app_test::PlayScript("library", "content/scripts/decopoint.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto press = text.find("press Canvas - Main/UI_DecoPoint");
  ASSERT_NE(press, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_DecoPoint", press), std::string::npos) << text;
  EXPECT_NE(text.find("item_earn Coin, cause DecoPoint_Reward"), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

}  // namespace
