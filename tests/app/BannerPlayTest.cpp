// The banners script played by the town runner: the main screen's banner holder shows the pages of
// the player's level and running events, and the dessert-cafe page opens the cafe. The script's
// expect steps check the screens; this test checks the cafe opened from the banner's tap.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(BannerPlayTest, TheDessertCafeBannerOpensTheCafe) {
  const app_test::ScriptRun run = app_test::PlayScript("cafe", "content/scripts/banners.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto press = text.find("press Canvas - HUD Panels/UI_Banner/Scroll/Content/Banner_DessertCafe");
  ASSERT_NE(press, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_DessertCafe\n", press), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

}  // namespace
