// The main-screen script played by the town runner on the sample account (past the opening lesson): the HUD's buttons pressed by path open their
// popups (the mailbox after its press animation, the housing popup, the shop behind the ink), each
// checked by the script's own expect steps, and the shop press switches the shop button's badge off.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(HudPlayTest, TheHudButtonsOpenTheirPopups) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/hud.txt");
  const std::string& text = run.text;
  // Exit 0: every expect step of the script held (a failed one ends the run with 2).
  ASSERT_TRUE(run.exitedWithZero) << text;
  // Each press is followed by its own popup, before the next press.
  const char* presses[][2] = {{"press Canvas - Main/UI_Mailbox", "popup     Popup_Mailbox"},
                              {"press Canvas - Main/UI_MainHousing", "popup     Popup_MainHousing"},
                              {"press Canvas - Main/UI_Shop", "popup     Popup_Shop"}};
  std::size_t at = 0;
  for (const auto& [press, popup] : presses) {
    const std::size_t pressed = text.find(press, at);
    ASSERT_NE(pressed, std::string::npos) << press << "\n" << text;
    const std::size_t opened = text.find(popup, pressed);
    ASSERT_NE(opened, std::string::npos) << popup << "\n" << text;
    const std::size_t expected = text.find("expect-popup", pressed);
    ASSERT_NE(expected, std::string::npos) << text;
    EXPECT_LT(opened, expected) << popup << " opens before the script looks for it";
    at = opened;
  }
  for (const char* control : {"UI_Menu [Image, Button, UI_Menu]", "Txt_DecoPoint [Text]"})
    EXPECT_NE(text.find(control), std::string::npos) << control << "\n" << text;
  // The weather icon steps through its pictures at each tap: cloudy, snowy, then sunny again.
  const std::string icon = "UI_Weather [Image, Button, UI_Weater] sprite=";
  std::size_t weather = text.find(icon + "Icon_Weather_Sunny");
  ASSERT_NE(weather, std::string::npos) << text;
  for (const char* next : {"Icon_Weather_Cloudy", "Icon_Weather_Snowy"}) {
    const std::size_t shown = text.find(icon + next, weather);
    EXPECT_NE(shown, std::string::npos) << next << "\n" << text;
    weather = shown == std::string::npos ? weather : shown;
  }
  EXPECT_NE(text.find(icon + "Icon_Weather_Sunny", weather), std::string::npos) << "back to the first: " << text;
  const auto shopPress = text.find("press Canvas - Main/UI_Shop");
  EXPECT_LT(text.find("ShopUIButtonNotice"), shopPress) << "the badge shows before the press";
  EXPECT_EQ(text.find("ShopUIButtonNotice", shopPress), std::string::npos) << "and is off after it";
}

}  // namespace
