// The return to the town, played by the town runner: five hours away pay the offline reward's
// two-hour cap once in a run, and attendance over four days on one data folder, each later day
// greeted by the offline reward of a closed game, the fourth day's diamonds through the server.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(ReturnPlayTest, FiveHoursAwayPayTheCappedOfflineRewardOnce) {
  const app_test::ScriptRun run =
      app_test::PlayScript("sample", "content/scripts/offline.txt", "--clock 13:00");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("item_earn Coin, cause Reward_Offline"), std::string::npos) << text;
  const std::size_t first = text.find("popup     Popup_OfflineReward");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_EQ(text.find("popup     Popup_OfflineReward", first + 1), std::string::npos) << "one offline popup a run\n" << text;
}

TEST(ReturnPlayTest, AttendanceOverFourDaysClaimsEachDayInTurn) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-attendance-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const char* rewards[] = {"item_earn RecipePiece_01, cause Reward_Attendance", "item_earn Gift_Yarn, cause Reward_Attendance",
                           "item_earn RecipePiece_02, cause Reward_Attendance",
                           "cash/earn?type=Reward_Attendance&sub_id=4 -> 200"};
  for (int day = 0; day < 4; ++day) {
    SCOPED_TRACE(day);
    const std::string script = day == 0 ? "content/scripts/attendance.txt" : "content/scripts/attendance_next.txt";
    const app_test::ScriptRun run = app_test::PlayIn(
        dataDir, "--account returning --clock 13:00 --day " + std::to_string(day) + " --script " + script);
    ASSERT_TRUE(run.exitedWithZero) << run.text;
    EXPECT_NE(run.text.find(rewards[day]), std::string::npos) << run.text;
  }
  fs::remove_all(dataDir);
}

}  // namespace
