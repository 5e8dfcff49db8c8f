// The events the local server announces keep their dates on one data folder played over days:
// the windows are laid once, from the moment the folder's server store was made, so a later run
// (also one whose clock starts earlier in the day) gets the same dates, a week-long event counts
// down across the days and is over once its week has passed.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <regex>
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
  std::smatch m;
  if (!std::regex_search(text, m, std::regex(R"(the clock starts at (\d\d)/(\d\d)/(\d{4}) (\d\d):(\d\d):(\d\d) UTC)")))
    return std::nullopt;
  std::tm t{};
  t.tm_mon = std::stoi(m[1]) - 1;
  t.tm_mday = std::stoi(m[2]);
  t.tm_year = std::stoi(m[3]) - 1900;
  t.tm_hour = std::stoi(m[4]);
  t.tm_min = std::stoi(m[5]);
  t.tm_sec = std::stoi(m[6]);
  return static_cast<int64_t>(timegm(&t));
}

// The window of the event with the id in an event list.
std::optional<std::pair<int64_t, int64_t>> Window(const std::string& page, int id) {
  std::smatch m;
  const std::regex event("\\{\"id\":" + std::to_string(id) + ",[^}]*\"start_at\":(-?\\d+),\"end_at\":(-?\\d+)");
  if (!std::regex_search(page, m, event)) return std::nullopt;
  return std::pair{std::stoll(m[1]), std::stoll(m[2])};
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
