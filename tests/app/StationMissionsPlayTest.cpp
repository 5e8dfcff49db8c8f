// The station-missions script played by the town runner on the newcomer account: the brick oven's
// opening spot opens the panel whose two piece cells each take a touch, and its button opens the
// station (its audit line and the starter-package offer shown), the station-mission button's hand
// shows after five idle seconds, the remodeling host's new-content popup closes once its lock has
// broken, and the button opens the oven's decoration mission. The station-opening script on the
// sample account buys the noodle station's three kinds of pieces from their three cells.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(StationMissionsPlayTest, TheBrickOvenOpensAndItsDecorationLadderStarts) {
  const app_test::ScriptRun run =
      app_test::PlayScript("newcomer", "content/scripts/station_missions.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"cookware_open Cookware_BrickOven, cause Open_Cookware", "!!! IAP Open : 1001",
                           "popup     Popup_OpenContent", "popup     Popup_CookwareMission"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(StationMissionsPlayTest, EachCellOfTheOpeningPanelSellsItsMissingPiecesOnce) {
  const app_test::ScriptRun run =
      app_test::PlayScript("sample", "content/scripts/station_opening.txt", "--clock 13:00 --verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"cash/use?type=Buy_Recipe_1&sub_id=20 -> 200", "cash/use?type=Buy_Recipe_2&sub_id=6 -> 200",
                           "cash/use?type=Buy_Recipe_3&sub_id=2 -> 200"}) {
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << line << "\n" << text;
    EXPECT_EQ(text.find(line, at + 1), std::string::npos) << "bought twice: " << line;
  }
  EXPECT_NE(text.find("diamonds 0 -> 20"), std::string::npos) << text;
}

}  // namespace
