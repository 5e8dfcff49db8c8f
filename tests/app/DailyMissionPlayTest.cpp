// The mission board script played by the town runner on the first start of the day: a tap on the
// board's host in the town opens the daily missions, every box shows its button texts, the login
// mission's claim pays 30 fish coins that the HUD's counter shows, the weekly tab lists its
// missions and a go button closes the popup. The script's expect steps check the screens.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(DailyMissionPlayTest, TheBoardOpensTheMissionsAndAClaimPaysIntoTheHudCounter) {
  const app_test::ScriptRun run = app_test::PlayScript("missions", "content/scripts/missions.txt");
  const std::string& text = run.text;
  // Exit 0: every expect step held (a failed one ends the run with 2).
  ASSERT_TRUE(run.exitedWithZero) << text;
  // The tap on the host, not a popup opened by name, shows the missions; the claim's reward follows.
  const auto tap = text.find("tap 6.5 -12");
  ASSERT_NE(tap, std::string::npos) << text;
  const auto opened = text.find("popup     Popup_DaliyMission", tap);
  ASSERT_NE(opened, std::string::npos) << text;
  const auto claim = text.find("Box_RegularMission_01/Btn_Complete\n", opened);
  ASSERT_NE(claim, std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_MailReward", claim), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
  EXPECT_NE(text.find("fish coins 0 -> 30"), std::string::npos) << text;
}

}  // namespace
