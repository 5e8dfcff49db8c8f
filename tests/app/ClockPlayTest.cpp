// The run's one clock, played by the town runner: the device, the game and the local server keep
// one simulated time that waits and time away move, so time away pays its offline minutes and
// counts on the timers exactly; and a later run on the same data folder starts where the last one
// stopped, unless a clock is given.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

TEST(ClockPlayTest, TimeAwayPaysItsExactOfflineMinutesAndCountsOnTheTimers) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/clock.txt", "--clock 13:00");
  ASSERT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_NE(run.text.find("town: the clock starts at "), std::string::npos) << run.text;
  EXPECT_NE(run.text.find(" 13:00:00 UTC, as asked"), std::string::npos) << run.text;
  EXPECT_NE(run.text.find("item_earn Coin, cause Reward_Offline"), std::string::npos) << run.text;
}

// The start line's time: "town: the clock starts at MM/dd/yyyy HH:mm:ss UTC, ...".
std::string StartTime(const std::string& text) {
  const std::string lead = "town: the clock starts at ";
  const auto at = text.find(lead);
  return at == std::string::npos ? std::string() : text.substr(at + lead.size(), 19);
}

TEST(ClockPlayTest, ALaterRunOnTheFolderStartsWhereTheLastOneStoppedUnlessAClockIsGiven) {
  const fs::path dataDir = fs::temp_directory_path() / ("town-clock-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const app_test::ScriptRun first = app_test::PlayIn(dataDir, "--account sample --clock 13:00 --seconds 30");
  ASSERT_TRUE(first.exitedWithZero) << first.text;
  EXPECT_EQ(StartTime(first.text).substr(11), "13:00:00") << first.text;
  std::ifstream saved(dataDir / "play-clock.json");
  std::string clock((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
  // The stop: the boot and the 30 seconds in the town after 13:00.
  const auto stopped = clock.find("\"stoppedAt\":\"");
  ASSERT_NE(stopped, std::string::npos) << clock;
  const std::string stop = clock.substr(stopped + 13, 19);
  EXPECT_EQ(stop.substr(11, 4), "13:0") << clock;

  // Hours of wall time may pass between the runs: the second starts at the first's stop, so no
  // time away is counted and no offline popup opens.
  const app_test::ScriptRun second = app_test::PlayIn(dataDir, "--seconds 5");
  ASSERT_TRUE(second.exitedWithZero) << second.text;
  EXPECT_EQ(StartTime(second.text), stop) << second.text;
  EXPECT_NE(second.text.find("where the last run on this folder stopped"), std::string::npos) << second.text;
  EXPECT_EQ(second.text.find("popup     Popup_OfflineReward"), std::string::npos) << second.text;

  // A given clock holds over the stored one.
  const app_test::ScriptRun third = app_test::PlayIn(dataDir, "--clock 13:00 --day 1 --seconds 5");
  ASSERT_TRUE(third.exitedWithZero) << third.text;
  EXPECT_EQ(StartTime(third.text).substr(11), "13:00:00") << third.text;
  EXPECT_NE(StartTime(third.text).substr(0, 10), stop.substr(0, 10)) << third.text;

  // A clock file that holds no clock stops the run before it boots.
  std::ofstream(dataDir / "play-clock.json") << "{\"stoppedAtUnixMilliseconds\": \"soon\"}";
  const app_test::ScriptRun broken = app_test::PlayIn(dataDir, "--seconds 5");
  EXPECT_FALSE(broken.exitedWithZero);
  EXPECT_NE(broken.text.find("play-clock.json holds no clock"), std::string::npos) << broken.text;
  fs::remove_all(dataDir);
}

}  // namespace
