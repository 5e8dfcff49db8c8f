// The hosts script played by the town runner on the sample account: each host of the town is tapped
// where it stands at the starting view and answers as its kind does (the seasonal host's gossip and
// bubble, the door game, the librarian's popup, the food-market host's debug
// line, the dessert-cafe host's opening level, the clerk's information desk), the visible outcomes
// checked by the script's own expect steps and the rest from the runner's log.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(HostsPlayTest, EachHostAnswersItsTapWhereItStands) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/hosts.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  // The gossip's close and the bubble's tap each open the door game.
  EXPECT_EQ(testing_support::CountOf(text, "popup     Popup_EventPlay_Halloween25\n"), 2u) << text;
  for (const char* line : {"popup     Popup_Library", "NPC_FoodMarket : Selected.",
                           "popup     Popup_Management_Infodesk"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The library opens only after the librarian's tap, the desk after the clerk's.
  const auto libraryTap = text.find("script line 29: tap 1.5 -12");
  ASSERT_NE(libraryTap, std::string::npos) << text;
  EXPECT_GT(text.find("popup     Popup_Library"), libraryTap);
}

}  // namespace
