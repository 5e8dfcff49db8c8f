// The cheat script played by the town runner against the local server with its development
// setting: the HUD's cheat button opens the panel, whose diamonds come from the server's
// "Cheat_Diamond" grant, and the test mode reloads the town. On live settings the tools are out
// of reach.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(DevtoolsPlayTest, TheHudCheatButtonOpensThePanelWhoseGrantsReachTheWallet) {
  const app_test::ScriptRun run = app_test::PlayScript("profile", "content/scripts/cheat.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
  const auto grant = text.find("cash/earn?type=Cheat_Diamond&sub_id=0 -> 200");
  ASSERT_NE(grant, std::string::npos) << text;
  EXPECT_EQ(text.find("cash/earn?type=Cheat_Diamond", grant + 1), std::string::npos) << "one grant";
  // The test mode loads the town a second time.
  const auto first = text.find("scene     Main");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(text.find("scene     Main", first + 1), std::string::npos) << text;
}

TEST(DevtoolsPlayTest, TheProfilesCheatTabOpensTheTestSceneWhoseRebootReturnsToTheTown) {
  const app_test::ScriptRun run = app_test::PlayScript("profile", "content/scripts/testscene.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
  const auto test = text.find("scene     TestScene");
  ASSERT_NE(test, std::string::npos) << text;
  EXPECT_NE(text.find("POST data/dump/list -> 200", test), std::string::npos) << "the test panel's call";
  const auto title = text.find("scene     Title", test);
  ASSERT_NE(title, std::string::npos) << "six taps reboot to the title";
  EXPECT_NE(text.find("scene     Main", title), std::string::npos) << "and the town loads again";
}

TEST(DevtoolsPlayTest, OnLiveSettingsTheDeveloperToolsAreOutOfReachAndOpeningOneByNameIsRefused) {
  const app_test::ScriptRun run =
      app_test::PlayScript("profile", "content/scripts/live.txt", "--settings content/settings_live.json");
  const std::string& text = run.text;
  // Every expectation of the tools' absence held; the last step's refusal ends the script.
  EXPECT_FALSE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("(live settings)"), std::string::npos) << text;
  EXPECT_NE(text.find("script line 20: expect-not Popup_Profile\n"), std::string::npos) << text;
  EXPECT_NE(text.find("open Cheat: refused on live settings"), std::string::npos) << text;
  EXPECT_NE(text.find("the script ended: script line 21: no popup \"Cheat\" can open"), std::string::npos) << text;
  EXPECT_EQ(text.find("popup     Popup_Cheat"), std::string::npos) << text;
  EXPECT_NE(text.find("the quit upload was accepted"), std::string::npos) << text;
}

}  // namespace
