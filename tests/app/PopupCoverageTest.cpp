// Every registered popup is reached from a player's road in the suite, or listed here with the
// reason no player reaches it. The test replays nothing: it reads what the play-throughs prove as
// they run.
// - A sample script reaches a popup when one of its steps shows it (expect-popup NAME, or an
//   expect, press, drag-ui, type or copy step on a path inside "Popup_NAME") and the script never
//   opens it by name (the developer's open step is no player's road). Such a step fails its run
//   when the popup is not shown, and a test of tests/app plays every script counted here.
// - An explorer run reaches the popups ExploreRuns.h lists for it; ExplorerPlayTest fails the run
//   that no longer does.
// - The runner's own roads (a new account's first start) are checked by the tests named below.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/ExploreRuns.h"
#include "app/town/PlayScript.h"
#include "core/GameStartup.h"
#include "core/popups/PopupFacility.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

struct Listed {
  const char* popup;
  const char* reason;
};

// Popups no player can reach, each with its reason.
const Listed kNoRoad[] = {
    {"Popup_Shop_TotalFurnitureAbility", "no screen opens it by code: the set abilities' summary has no control that opens it"},
    {"Popup_InviteFriend",
     "the main-screen invite button hides itself whenever it is made or shown again, and nothing else opens the popup "
     "(support.txt opens it by name)"},
    {"Popup_EventNotice", "UIManager::ShowEventNotice, its only opener, is called by nothing"},
    {"Popup_FoodMarketDesk",
     "no control of the scenes opens it: the market's buttons open the food-market and information-desk popups"},
    {"Popup_CheckError_Data",
     "it opens only when the server lists a copy of the player's record and then sends it empty, which the local "
     "server never does (tests/server/RecordRoadTest.cpp and BootPopupsTest.cpp play that answer)"},
};

// The runner's own roads, as a player takes them: the test that checks each popup shows.
const Listed kRunnerRoads[] = {
    {"Popup_FirstCustomize", "TownPlayTest.cpp"},
    {"Popup_FirstCustomizeConfirm", "TownPlayTest.cpp"},
};

std::string SourceFileText(const fs::path& path) {
  std::ostringstream text;
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

// The popup a step's path lies in ("Popup_X/Container/..." or "Canvas - Popup/Popup_X/..."), or "".
std::string PopupOfPath(const std::string& path) {
  std::string rest = path;
  const std::string canvas = std::string(PopupFacility::kPopupCanvasName) + "/";
  if (rest.starts_with(canvas)) rest = rest.substr(canvas.size());
  const std::string first = rest.substr(0, rest.find('/'));
  return first.starts_with("Popup_") ? first : std::string();
}

// The popups each script's steps show, less those it opens by name.
std::map<std::string, std::set<std::string>> ScriptRoads() {
  std::map<std::string, std::set<std::string>> roads;
  const fs::path folder = fs::path(TOWN_SOURCE_DIR) / "content" / "scripts";
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    town::PlayScript script;
    std::string error;
    EXPECT_TRUE(script.Load(entry.path().string(), error)) << error;
    std::set<std::string> shown, opened;
    using Kind = town::ScriptStep::Kind;
    for (const town::ScriptStep& step : script.steps()) {
      switch (step.kind) {
        case Kind::Open: opened.insert("Popup_" + step.name); break;
        case Kind::ExpectPopup: shown.insert("Popup_" + step.name); break;
        case Kind::Expect:
        case Kind::Press:
        case Kind::DragUI:
        case Kind::Type:
          if (std::string p = PopupOfPath(step.path); !p.empty()) shown.insert(p);
          break;
        case Kind::Copy:
          for (const std::string& path : {step.path, step.name})
            if (std::string p = PopupOfPath(path); !p.empty()) shown.insert(p);
          break;
        default: break;
      }
    }
    for (const std::string& p : shown)
      if (!opened.count(p)) roads[p].insert(entry.path().filename().string());
  }
  return roads;
}

// The text of every test of tests/app, to find that a script is played and a check is made.
std::string AppTestSources() {
  std::string all;
  for (const auto& entry : fs::directory_iterator(fs::path(TOWN_SOURCE_DIR) / "tests" / "app"))
    if (entry.path().extension() == ".cpp") all += SourceFileText(entry.path());
  return all;
}

class PopupCoverageTest : public testing_support::EngineTest {};

TEST_F(PopupCoverageTest, EveryRegisteredPopupIsReachedFromAPlayersRoadOrListedWithItsReason) {
  GameStartup::OnProgramLoad();
  const std::vector<std::string> registered = PopupFacility::RegisteredNames();
  ASSERT_GT(registered.size(), 100u);
  const std::set<std::string> known(registered.begin(), registered.end());

  // popup -> the roads that reach it
  std::map<std::string, std::set<std::string>> reached = ScriptRoads();
  const std::string tests = AppTestSources();
  for (const auto& [popup, scripts] : reached)
    for (const std::string& script : scripts)
      EXPECT_NE(tests.find(script), std::string::npos) << script << " reaches " << popup << " but no test plays it";
  for (const app_test::ExploreRun& run : app_test::ExploreRuns())
    for (const std::string& popup : run.popups) reached[popup].insert(std::string("the explorer's run ") + run.name);
  for (const Listed& road : kRunnerRoads) {
    const std::string test = SourceFileText(fs::path(TOWN_SOURCE_DIR) / "tests" / "app" / road.reason);
    EXPECT_NE(test.find(std::string("popup     ") + road.popup), std::string::npos)
        << road.reason << " does not check that " << road.popup << " shows";
    reached[road.popup].insert(std::string("the runner's first start, ") + road.reason);
  }

  std::map<std::string, std::string> listed;
  for (const Listed& l : kNoRoad) listed[l.popup] = std::string("no road: ") + l.reason;

  for (const std::string& popup : registered)
    EXPECT_TRUE(reached.count(popup) || listed.count(popup))
        << popup << " is reached by no play-through, no explorer run and no runner's road, and is not listed";
  for (const auto& [popup, roads] : reached) {
    EXPECT_TRUE(known.count(popup)) << popup << " is reached but no factory registers it";
    EXPECT_FALSE(listed.count(popup)) << popup << " is reached (" << *roads.begin() << "): take it off the list ("
                                      << listed[popup] << ")";
  }
  for (const auto& [popup, why] : listed) EXPECT_TRUE(known.count(popup)) << popup << " is listed but not registered";
}

}  // namespace
