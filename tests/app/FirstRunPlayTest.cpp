// The first run: `scripts/run` with no arguments plays a new player who follows the guides through
// the opening lesson and then watches the town earn. The runner plays the arguments the script
// gives it (read from the script itself), in a fresh data folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

// The arguments scripts/run plays with none given, less its data folder.
std::string DefaultArguments() {
  std::ifstream in(fs::path(TOWN_SOURCE_DIR) / "scripts" / "run");
  std::ostringstream text;
  text << in.rdbuf();
  std::smatch m;
  const std::string script = text.str();
  if (!std::regex_search(script, m, std::regex(R"(set -- play --local (.*) --data-dir "\$data")"))) return {};
  return m[1];
}

TEST(FirstRunPlayTest, ANewPlayerFollowsTheOpeningLessonToItsEndAndTheTownThenServesAndEarns) {
  const std::string arguments = DefaultArguments();
  ASSERT_NE(arguments.find("--follow-guides"), std::string::npos) << arguments;
  const fs::path dataDir = fs::temp_directory_path() / ("town-first-run-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const app_test::ScriptRun run = app_test::PlayIn(dataDir, arguments);
  fs::remove_all(dataDir);
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("first customisation: named the two and confirmed"), std::string::npos) << text;
  const auto end = text.find("tutorial: EndTutorial");
  ASSERT_NE(end, std::string::npos) << text;
  // After the lesson whole minutes of the town at work: guests served and coins earned.
  std::regex minute(R"(minute \d+: \d+ guests arrived, ([1-9]\d*) served, \d+ gone unserved; coins \S+, \d+ tip piles collected, income ([1-9]\d*)/min)");
  int earning = 0;
  for (auto it = std::sregex_iterator(text.begin() + static_cast<std::ptrdiff_t>(end), text.end(), minute);
       it != std::sregex_iterator(); ++it)
    ++earning;
  EXPECT_GE(earning, 3) << "minutes after the lesson with guests served and income\n" << text;
  std::smatch wallet;
  ASSERT_TRUE(std::regex_search(text, wallet, std::regex(R"(wallet: coins 0 -> (\d+))"))) << text;
  EXPECT_GT(std::stoi(wallet[1]), 300) << text;
}

}  // namespace
