// The notice board script played by the town runner: the main screen's notice button opens the
// board on its event tab, the notices list by order, the reward-page notice asks the server for its
// token, and the full-moon banner closes the board. The script's expect steps check the screens.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(GameNoticePlayTest, TheNoticeButtonOpensTheBoardAndTheRewardNoticeAsksForItsToken) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/gamenotice.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto press = text.find("press Canvas - Main/UI_GameNotice");
  ASSERT_NE(press, std::string::npos) << text;
  const auto board = text.find("popup     Popup_GameNotice\n", press);
  ASSERT_NE(board, std::string::npos) << text;
  const auto link = text.find("press Popup_GameNotice_Content/Container/Btn_Link", board);
  ASSERT_NE(link, std::string::npos) << text;
  EXPECT_NE(text.find("request   POST coupon/token -> 200", link), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

}  // namespace
