// The stations script played by the town runner on the sample account: the upgrade panel is hidden
// at the start, the fourth station's opening spot takes a tap, and after a minute of sales the
// market button's station box opens the filled-in upgrade panel whose button raises the cauldron
// to level 2, each step checked by the script's own expect steps; and a station's own skin button,
// whose popup equips a skin by touch.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(StationPlayTest, TheMarketButtonsStationBoxOpensTheUpgradePanelThatRaisesTheLevel) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/stations.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"popup     Popup_Management_FoodMarket", "popup     Popup_Management_Infodesk",
                           "stations: Cookware_Cauldron 2, Cookware_FishGrill 1, Cookware_BrickOven 1"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_NE(text.find("(cookware_lvup Cauldron Mission"), std::string::npos) << "the upgrade's audit line\n" << text;
}

TEST(StationPlayTest, TheStationsSkinButtonEquipsAnOwnedRareSkinByTouchAndLeadsToTheShopForOneNotOwned) {
  const app_test::ScriptRun run = app_test::PlayScript("skins", "content/scripts/skins.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"popup     Popup_CookwareSkin", "popup     Popup_CookwareSkinToMoveShop", "popup     Popup_Shop"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace
