// The events the local server announces keep their dates on one data folder played over days:
// the windows are laid once, from the moment the folder's server store was made, so a later run
// (also one whose clock starts earlier in the day) gets the same dates, a week-long event counts
// down across the days and is over once its week has passed.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "app/ScriptRun.h"

namespace {

// The event list of the run's first "event/page" reply, as the verbose log prints it.
std::string EventPage(const std::string& text) {
  static const std::string kMark = "Success EventPage\t";
  const auto at = text.find(kMark);
  if (at == std::string::npos) return {};
  const auto start = at + kMark.size();
  return text.substr(start, text.find('\n', start) - start);
}

// The run's clock at its start (unix seconds), from "the clock starts at MM/dd/yyyy HH:mm:ss UTC".
std::optional<int64_t> ClockStart(const std::string& text) {
  static const std::string kLine = "the clock starts at ";
  const auto at = text.find(kLine);
  std::tm t{};
  if (at == std::string::npos ||
      std::sscanf(text.c_str() + at + kLine.size(), "%d/%d/%d %d:%d:%d", &t.tm_mon, &t.tm_mday, &t.tm_year, &t.tm_hour,
                  &t.tm_min, &t.tm_sec) != 6)
    return std::nullopt;
  t.tm_mon -= 1;
  t.tm_year -= 1900;
  return static_cast<int64_t>(timegm(&t));
}

// The window of the event with the id in an event list.
std::optional<std::pair<int64_t, int64_t>> Window(const std::string& page, int id) {
  const auto event = page.find("{\"id\":" + std::to_string(id) + ",");
  if (event == std::string::npos) return std::nullopt;
  const auto start = page.find("\"start_at\":", event);
  const auto end = page.find("\"end_at\":", event);
  if (start == std::string::npos || end == std::string::npos) return std::nullopt;
  return std::pair{std::stoll(page.substr(start + 11)), std::stoll(page.substr(end + 9))};
}

TEST(EventWindowsPlayTest, AFolderPlayedOverDaysKeepsItsEventDatesSoTheyCountDownAndEnd) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-events-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  // The first day shows the cafe's event banner counting its two weeks down.
  const app_test::ScriptRun first =
      app_test::PlayIn(dataDir, "--account cafe --clock 13:00 --verbose --script content/scripts/banners.txt");
  const app_test::ScriptRun later = app_test::PlayIn(dataDir, "--clock 13:00 --day 5 --verbose --seconds 3");
  const app_test::ScriptRun earlier = app_test::PlayIn(dataDir, "--clock 09:00 --day 5 --verbose --seconds 3");
  const app_test::ScriptRun over = app_test::PlayIn(dataDir, "--clock 13:00 --day 8 --verbose --seconds 3");
  fs::remove_all(dataDir);
  for (const app_test::ScriptRun* run : {&first, &later, &earlier, &over}) ASSERT_TRUE(run->exitedWithZero) << run->text;

  const std::string page = EventPage(first.text);
  ASSERT_FALSE(page.empty()) << first.text;
  for (const app_test::ScriptRun* run : {&later, &earlier, &over}) EXPECT_EQ(EventPage(run->text), page) << "the same dates";

  // Hopi's token fair starts with the folder's first run and lasts a week.
  const auto hopi = Window(page, 105);
  const auto dayZero = ClockStart(first.text);
  ASSERT_TRUE(hopi && dayZero) << page;
  EXPECT_LE(std::abs(hopi->first - *dayZero), 60) << "laid from the moment the folder's store was made";
  EXPECT_EQ(hopi->second - hopi->first, 7 * 86400);
  const auto dayFive = ClockStart(later.text);
  const auto dayEight = ClockStart(over.text);
  ASSERT_TRUE(dayFive && dayEight);
  EXPECT_LT(*dayFive, hopi->second) << "running on day 5";
  EXPECT_GT(*dayEight, hopi->second) << "over on day 8";
}

}  // namespace
