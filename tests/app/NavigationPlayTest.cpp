// The navigation script played by the town runner on the sample account "navigation": the house's
// enter button takes the player into the house and its exit back, a station's level-up button opens
// its upgrade panel, the cafe's enter button opens the cafe screen and the quick-upgrade button
// raises the cauldron, each step checked by the script's own expect steps and the rest here.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(NavigationPlayTest, TheEnterButtonsLeadIntoTheHouseAndTheCafeAndTheStationButtonsUpgrade) {
  const app_test::ScriptRun run = app_test::PlayScript("navigation", "content/scripts/navigation.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  // Into the house once, and out again.
  const auto house = text.find("scene     PlayerHouse");
  ASSERT_NE(house, std::string::npos) << text;
  EXPECT_EQ(text.find("scene     PlayerHouse", house + 1), std::string::npos) << "one entry\n" << text;
  EXPECT_NE(text.find("scene     Main", house), std::string::npos) << "back in the town\n" << text;
  // The cafe screen opens after its button's press.
  const auto cafe = text.find("press Canvas - World (Layer : GameObject)/UI_DessertCafe/Btn_Enter");
  ASSERT_NE(cafe, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_DessertCafe", cafe), std::string::npos) << text;
  EXPECT_EQ(text.find("Popup_DessertCafe is not found popup name."), std::string::npos) << text;
  EXPECT_NE(text.find("stations: Cookware_Cauldron 2, Cookware_FishGrill 1, Cookware_BrickOven 1"), std::string::npos)
      << text;
}

}  // namespace
