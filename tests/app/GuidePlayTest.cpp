// The guide script played by the town runner on the sample account: the first goal fills with
// sales, its tap pays coins and shows the next goal, whose diamond reward goes through the server.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(GuidePlayTest, TheGuidePanelsGoalsFillPayAndMoveOn) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/guide.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"item_earn Coin, cause Reward_GuideMission", "analytics GuideMission_101",
                           "cash/earn?type=GuideMissionClear&sub_id=102 -> 200", "analytics GuideMission_102",
                           "!!! coin reward value : "})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace
