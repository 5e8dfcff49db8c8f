// The explorer in the suite: from the town of a sample account it presses every control a touch
// reaches, breadth-first over the screens they open, closing each as a player would, with the
// screen check after every press; on the development settings and once on the live ones. Each run
// ends with no fault (exit code 0), names the screens it reached and the controls it left out, and
// reaches the popups ExploreRuns.h lists for it. A longer run is a developer's command:
// town play --local --account sample --explore 5000.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ExploreRuns.h"
#include "app/ScriptRun.h"

namespace {

class ExplorerPlayTest : public testing::TestWithParam<app_test::ExploreRun> {};

// The names of the report's line "explore: popups reached (N): A B ...", each with a space after.
std::string ReachedLine(const std::string& text) {
  const std::size_t at = text.find("explore: popups reached (");
  if (at == std::string::npos) return {};
  return text.substr(at, text.find('\n', at) - at) + " ";
}

TEST_P(ExplorerPlayTest, ExploresTheScreensFromTheTownWithNoFault) {
  const app_test::ExploreRun& run = GetParam();
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / (std::string("town-explore-") + run.name + "-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const app_test::ScriptRun played = app_test::PlayIn(dataDir, run.arguments);
  fs::remove_all(dataDir);
  const std::string& text = played.text;
  EXPECT_EQ(played.exitCode, 0) << text;
  EXPECT_NE(text.find("explore: 0 fault(s)"), std::string::npos) << text;
  EXPECT_EQ(text.find("explore: fault: "), std::string::npos) << text;
  EXPECT_NE(text.find("explore:   Main (explored)"), std::string::npos) << "the town is explored to its end\n" << text;
  const std::string reached = ReachedLine(text);
  ASSERT_FALSE(reached.empty()) << text;
  for (const std::string& popup : run.popups)
    EXPECT_NE(reached.find(" " + popup + " "), std::string::npos) << popup << " not reached\n" << reached;
  // It opens nothing by name.
  EXPECT_EQ(text.find("script line"), std::string::npos) << text;
  const bool live = std::string(run.arguments).find("settings_live") != std::string::npos;
  if (live) {
    // No developer tool shows on the live settings, so none is reached or left out.
    EXPECT_EQ(reached.find(" Popup_Cheat "), std::string::npos) << reached;
    EXPECT_EQ(text.find("explore: left out Canvas - Main/CreateEditor/"), std::string::npos) << text;
  } else {
    EXPECT_NE(text.find("explore: left out Canvas - Main/CreateEditor/UI_Cheat(Clone): the developer panel"), std::string::npos)
        << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ExplorerPlayTest, testing::ValuesIn(app_test::ExploreRuns()),
                         [](const testing::TestParamInfo<app_test::ExploreRun>& info) { return std::string(info.param.name); });

}  // namespace
