// The station-missions script played by the town runner on the newcomer account: the brick oven's
// opening spot opens the station (its audit line and the starter-package offer shown), the
// station-mission button's hand shows after five idle seconds, the remodeling host's new-content
// popup closes once its lock has broken, and the button opens the oven's decoration mission.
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

}  // namespace
