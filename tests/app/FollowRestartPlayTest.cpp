// A lesson cut off by a quit and played on at the next start, on one data folder as a player's
// device: the first run follows the guides up to a moment inside the lesson and quits there (the
// runner's quit road), the second starts again and follows the guides to the lesson's end. The
// moments are the ones where a replay used to strand the lesson or pay twice: the opening lesson
// waiting for its upgrades and between a stamp and the profile's close, the land lesson after its
// site was placed, the house lesson between its draw and the placement, the cafe lesson inside the
// cafe and the delivery lesson around its order. Both runs' reports together show each grant once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace follow_restart_play {

namespace fs = std::filesystem;

struct RestartCase {
  const char* name;
  const char* account;  // empty: a new account
  double cutSeconds;    // seconds in the town before the first run quits
  const char* script;   // the second run's play-through
  std::vector<std::string> cutAfter;                // the first run reached these report lines
  std::vector<std::string> cutBefore;               // and not these
  std::vector<std::string> end;                     // the second run's report shows these, in order
  std::vector<std::pair<std::string, int>> counts;  // lines over both runs and how often each shows
};

void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name << " (" << c.script << ")"; }

const std::vector<RestartCase>& Cases() {
  static const std::vector<RestartCase> cases = {
      {"OpeningWaitingForItsUpgrades", "", 48.4, "content/scripts/follow_opening.txt",
       {"tutorial: run Tutorial_03 Sequence_04"},
       {"cookware_lvup"},
       {"tutorial: StartTutorial 03", "tutorial: EndTutorial", "stations: Cookware_Cauldron 3"},
       {{"item_earn RecipePiece_01, cause Tutorial)", 1}}},
      {"OpeningBetweenTheStampAndTheClose", "", 95.55, "content/scripts/follow_opening.txt",
       {"Box_Mission_1/Unlock/Btn_Complete"},
       {"Popup_Profile/Container/Btn_Close"},
       {"tutorial: StartTutorial 07", "analytics level_1_mission1", "tutorial: EndTutorial"},
       {{"item_earn RecipePiece_01, cause Tutorial)", 1}}},
      {"LandAfterTheSiteWasPlaced", "landlesson", 15.9, "content/scripts/follow_land.txt",
       {"tutorial: StartTutorial 10"},
       {"tutorial: StartTutorial 11"},
       {"tutorial: StartTutorial 08 reset", "tutorial: StartTutorial 09", "tutorial: StartTutorial 12",
        "tutorial: FirstEndTutorial", "diamonds 0 -> 0"},
       {{"item_earn Gift_004, cause Tutorial)", 1}}},
      {"HouseBetweenTheDrawAndThePlacement", "houselesson", 19.9, "content/scripts/follow_house.txt",
       {"item_use FishCoin, cause Gacha_Furniture)"},
       {"tutorial: StartTutorial 19"},
       {"tutorial: StartTutorial 17 reset", "tutorial: StartTutorial 19", "tutorial: EndTutorial"},
       {{"item_earn FishCoin, cause Tutorial_Gacha)", 1}, {"item_use FishCoin, cause Gacha_Furniture)", 1}}},
      {"CafeBetweenItsMerges", "cafelesson", 8.0, "content/scripts/follow_cafe.txt",
       {"tutorial: run Tutorial_23 Sequence_03"},
       {"tutorial: run Tutorial_23 Sequence_05"},
       {"tutorial: StartTutorial 23", "tutorial: StartTutorial 24", "popup     Popup_PassList", "tutorial: EndTutorial"},
       {{"item_earn CoffeeBeans, cause Tutorial_DessrtCafe)", 1}}},
      {"CafeAtItsShop", "cafelesson", 10.4, "content/scripts/follow_cafe.txt",
       {"tutorial: run Tutorial_23 Sequence_07"},
       {"item_earn Coin, cause Purchase_MergeShop)"},
       {"tutorial: StartTutorial 23", "tutorial: StartTutorial 24", "popup     Popup_PassList", "tutorial: EndTutorial"},
       {{"item_earn CoffeeBeans, cause Tutorial_DessrtCafe)", 1}, {"item_earn Coin, cause Purchase_MergeShop)", 1}}},
      {"DeliveryBeforeItsOrder", "delivery_lesson", 12.1, "content/scripts/follow_delivery.txt",
       {"tutorial: StartTutorial 15"},
       {"popup     Popup_UseFurniture"},
       {"tutorial: StartTutorial 13 reset", "tutorial: StartTutorial 16", "tutorial: EndTutorial"},
       {{"popup     Popup_UseFurniture", 1}, {"furniture_use Camping_002, cause Use_Delivery)", 1}}},
      {"DeliveryAfterItsOrderLeft", "delivery_lesson", 15.5, "content/scripts/follow_delivery.txt",
       {"furniture_use Camping_002, cause Use_Delivery)"},
       {"tutorial: StartTutorial 16"},
       {"tutorial: StartTutorial 16", "tutorial: EndTutorial"},
       {{"furniture_use Camping_002, cause Use_Delivery)", 1}, {"popup     Popup_UseFurniture", 1}}},
  };
  return cases;
}

class FollowRestartPlayTest : public ::testing::TestWithParam<RestartCase> {};

TEST_P(FollowRestartPlayTest, ALessonCutOffByAQuitEndsAtTheNextStartWithEachGrantOnce) {
  const RestartCase& c = GetParam();
  const std::string id = std::string(c.name) + "-" + std::to_string(::getpid());
  const fs::path dataDir = fs::temp_directory_path() / ("town-restart-" + id);
  const fs::path cut = fs::temp_directory_path() / ("town-restart-" + id + "-cut.txt");
  fs::remove_all(dataDir);
  std::ofstream(cut) << "wait " << c.cutSeconds << "\n";
  const std::string account = std::string(c.account).empty() ? "" : std::string("--account ") + c.account + " ";
  const app_test::ScriptRun first = app_test::PlayIn(dataDir, account + "--follow-guides --script '" + cut.string() + "'");
  const app_test::ScriptRun second = app_test::PlayIn(dataDir, account + "--follow-guides --script " + c.script);
  fs::remove_all(dataDir);
  fs::remove(cut);
  ASSERT_TRUE(first.exitedWithZero) << first.text;
  for (const std::string& line : c.cutAfter) ASSERT_NE(first.text.find(line), std::string::npos) << line << "\n" << first.text;
  for (const std::string& line : c.cutBefore) ASSERT_EQ(first.text.find(line), std::string::npos) << line << "\n" << first.text;
  ASSERT_TRUE(second.exitedWithZero) << second.text;
  std::size_t at = 0;
  for (const std::string& line : c.end) {
    const auto found = second.text.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << second.text;
    at = found + line.size();
  }
  for (const auto& [line, times] : c.counts)
    EXPECT_EQ(testing_support::CountOf(first.text, line) + testing_support::CountOf(second.text, line), times) << line << "\n" << first.text << second.text;
}

INSTANTIATE_TEST_SUITE_P(Lessons, FollowRestartPlayTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

}  // namespace follow_restart_play
