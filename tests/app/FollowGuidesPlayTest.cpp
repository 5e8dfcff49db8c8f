// Every lesson played by the town runner's guide follower alone (--follow-guides), started as a
// player starts it: a new account for the opening lesson, each later lesson's own sample account
// (the remodeling lesson from the first remodel asked for at its keeper). The scripts only wait
// and then check the screens at the lesson's end; these checks read the run's report for the
// lesson's steps in order, its end, and the grants it makes exactly once.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace follow_guides_play {

struct FollowCase {
  const char* name;
  const char* account;  // empty: a new account on a clean data folder
  const char* script;
  std::vector<std::string> inOrder;                 // report lines, in this order
  std::vector<std::pair<std::string, int>> counts;  // report lines and how often each shows
};

void PrintTo(const FollowCase& c, std::ostream* out) { *out << c.name << " (" << c.script << ")"; }


const std::vector<FollowCase>& Cases() {
  static const std::vector<FollowCase> cases = {
      {"Opening", "", "content/scripts/follow_opening.txt",
       {"analytics StartTutorial_01\n", "analytics StartTutorial_07\n", "analytics StartTutorial_12\n",
        "tutorial: EndTutorial", "popup     Popup_GuideDeviceChange"},
       {{"item_earn RecipePiece_01, cause Tutorial)", 1}, {"item_earn Coin, cause Reward_Tutorial)", 1},
        {"item_earn FishCoin, cause Reward_Tutorial)", 2}}},
      {"Land", "landlesson", "content/scripts/follow_land.txt",
       {"tutorial: StartTutorial 08 reset", "tutorial: StartTutorial 09", "tutorial: StartTutorial 10",
        "tutorial: StartTutorial 11", "tutorial: StartTutorial 12", "tutorial: FirstEndTutorial"},
       {{"item_earn Gift_004, cause Tutorial)", 1}, {"item_earn FishCoin, cause Reward_Present)", 1}}},
      {"House", "houselesson", "content/scripts/follow_house.txt",
       {"tutorial: StartTutorial 17 reset", "tutorial: StartTutorial 18 reset", "tutorial: StartTutorial 19",
        "tutorial: EndTutorial", "popup     Popup_Review"},
       {{"item_earn FishCoin, cause Tutorial_Gacha)", 1}, {"item_use FishCoin, cause Gacha_Furniture)", 1}}},
      {"Visit", "visitlesson", "content/scripts/follow_visit.txt",
       {"tutorial: StartTutorial 20 reset", "popup     Popup_OtherPlayer_Move", "tutorial: StartTutorial 21 reset",
        "tutorial: EndTutorial", "scenes: Title Main OtherPlayer"},
       {}},
      {"Delivery", "delivery_lesson", "content/scripts/follow_delivery.txt",
       {"tutorial: StartTutorial 13 reset", "tutorial: StartTutorial 14", "tutorial: StartTutorial 15",
        "tutorial: StartTutorial 16", "tutorial: EndTutorial"},
       {{"popup     Popup_UseFurniture", 1}}},
      {"Cafe", "cafelesson", "content/scripts/follow_cafe.txt",
       {"tutorial: StartTutorial 23 reset", "tutorial: run Tutorial_23 Sequence_03", "follow: dragged from",
        "tutorial: run Tutorial_23 Sequence_04", "follow: dragged from", "tutorial: run Tutorial_23 Sequence_08",
        "tutorial: StartTutorial 24", "popup     Popup_PassList", "tutorial: EndTutorial"},
       {{"item_earn CoffeeBeans, cause Tutorial_DessrtCafe)", 1}, {"item_earn CoffeeBeans, cause MergeMissionClear)", 1},
        {"item_earn Coin, cause Purchase_MergeShop)", 1}}},
      {"Celebrity", "celeblesson", "content/scripts/follow_celeb.txt",
       {"tutorial: StartTutorial 22 reset", "popup     Popup_OpenContent", "popup     Popup_CelebRecruit",
        "popup     Popup_CelebUnlocked", "popup     Popup_CelebInfo", "tutorial: run Tutorial_22 Sequence_06",
        "tutorial: FirstEndTutorial"},
       {{"popup     Popup_CelebUnlocked", 1}}},
      {"Remodeling", "remodellesson", "content/scripts/follow_remodel.txt",
       {"tutorial: StartTutorial 25", "tutorial: StartTutorial 26", "analytics RemodelingTutorial_02_Step2_FeverFinish",
        "tutorial: StartTutorial 27", "analytics OuterWall_101", "tutorial: StartTutorial 28", "tutorial: EndTutorial",
        "popup     Popup_SeasonPass"},
       {{"item_earn Chur, cause RemodelingReward)", 1}, {"analytics OuterWall_101", 1}}},
  };
  return cases;
}

class FollowGuidesPlayTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowGuidesPlayTest, TheFollowerAloneEndsTheLesson) {
  const FollowCase& c = GetParam();
  app_test::ScriptRun run;
  if (std::string(c.account).empty()) {
    namespace fs = std::filesystem;
    const fs::path dataDir = fs::temp_directory_path() / ("town-follow-" + std::to_string(::getpid()));
    fs::remove_all(dataDir);
    run = app_test::PlayIn(dataDir, std::string("--follow-guides --script ") + c.script);
    fs::remove_all(dataDir);
  } else {
    run = app_test::PlayScript(c.account, c.script, "--follow-guides");
  }
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  std::size_t at = 0;
  for (const std::string& line : c.inOrder) {
    const auto found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << c.name << ": " << line << "\n" << text;
    at = found + line.size();
  }
  for (const auto& [line, times] : c.counts) EXPECT_EQ(testing_support::CountOf(text, line), times) << c.name << ": " << line << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Lessons, FollowGuidesPlayTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

}  // namespace follow_guides_play
