// The level-up bonus script played by the town runner on the levelup account: two level-ups from
// the profile, each taking one costume for free (and one more for an advert) and asking the server
// for the level-up diamonds once; level 2 announces the attendance and offers the starter pack, level 3 goes on with the
// tutorial and offers nothing again. A bonus a quit left open, before or after its free pick, opens
// again at the next start on the same data folder and pays once; a lesson that start owes waits
// until the bonus is closed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(LevelUpBonusPlayTest, EachLevelUpTakesOneCostumeAsksTheDiamondsOnceAndRunsItsFollowUp) {
  const app_test::ScriptRun run = app_test::PlayScript("levelup", "content/scripts/levelup.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
  EXPECT_EQ(testing_support::CountOf(text, "POST cash/earn?type=Reward_LevelUp&sub_id=0 -> 200"), 2u) << text;
  EXPECT_EQ(testing_support::CountOf(text, "(item_earn Diamond, cause Reward_LevelUp)"), 2u) << text;
  // The free picks: level 2's middle costume, level 3's left one; and level 2's right one after
  // its advert, the one advert watched.
  const std::size_t second = text.find("(customize_earn Cloth_0003, cause ADReward_LevelUp)");
  ASSERT_NE(second, std::string::npos) << text;
  const std::size_t advert = text.find("(RewardAD LevelUpBonus)");
  ASSERT_NE(advert, std::string::npos) << text;
  EXPECT_GT(advert, second);
  EXPECT_GT(text.find("(customize_earn Pants_0002, cause ADReward_LevelUp)"), advert);
  EXPECT_EQ(testing_support::CountOf(text, "(RewardAD "), 1u);
  const std::size_t third = text.find("(customize_earn Pants_0003, cause ADReward_LevelUp)");
  ASSERT_NE(third, std::string::npos) << text;
  EXPECT_EQ(testing_support::CountOf(text, "cause ADReward_LevelUp)"), 3u);
  // Level 2's follow-ups come after its grant was asked; the pack is offered once.
  const std::size_t earn = text.find("Player Earn Cash : Reward_LevelUp, 0, 10");
  ASSERT_NE(earn, std::string::npos) << text;
  EXPECT_GT(earn, second);
  const std::size_t content = text.find("popup     Popup_OpenContent", earn);
  EXPECT_NE(content, std::string::npos) << text;
  EXPECT_LT(content, third);
  EXPECT_EQ(testing_support::CountOf(text, "popup     Popup_IAPOpen"), 1u) << text;
  // Only level 3's close asks for the next tutorial step.
  const std::size_t step = text.find("tutorial: NextTutorial false");
  ASSERT_NE(step, std::string::npos) << text;
  EXPECT_GT(step, third);
  EXPECT_EQ(testing_support::CountOf(text, "tutorial: NextTutorial false"), 1u);
}

TEST(LevelUpBonusPlayTest, ABonusAQuitLeftOpenOpensAgainAtTheNextStartAndPaysOnce) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-levelup-quit-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const app_test::ScriptRun quit =
      app_test::PlayIn(dataDir, "--account levelup --script content/scripts/levelup_quit.txt");
  ASSERT_TRUE(quit.exitedWithZero) << quit.text;
  EXPECT_EQ(testing_support::CountOf(quit.text, "POST cash/earn?type=Reward_LevelUp"), 0u) << "nothing was asked before the quit";
  const app_test::ScriptRun again =
      app_test::PlayIn(dataDir, "--account levelup --script content/scripts/levelup_again.txt");
  ASSERT_TRUE(again.exitedWithZero) << again.text;
  EXPECT_EQ(testing_support::CountOf(again.text, "POST cash/earn?type=Reward_LevelUp&sub_id=0 -> 200"), 1u) << again.text;
  EXPECT_EQ(testing_support::CountOf(again.text, "cause ADReward_LevelUp)"), 0u) << "the free costume was taken once, before the quit";
  EXPECT_EQ(testing_support::CountOf(again.text, "popup     Popup_IAPOpen"), 1u);
  EXPECT_NE(again.text.find("diamonds 0 -> 10"), std::string::npos) << again.text;
  // A third start finds the bonus closed and paid.
  const app_test::ScriptRun third = app_test::PlayIn(dataDir, "--account levelup --seconds 10");
  fs::remove_all(dataDir);
  ASSERT_TRUE(third.exitedWithZero) << third.text;
  EXPECT_EQ(testing_support::CountOf(third.text, "popup     Popup_LevelUpBonus"), 0u) << third.text;
  EXPECT_EQ(testing_support::CountOf(third.text, "Reward_LevelUp"), 0u);
}

TEST(LevelUpBonusPlayTest, ABonusAQuitLeftOpenBeforeItsFreePickOffersThePickAgainAndPaysOnce) {
  namespace fs = std::filesystem;
  const fs::path dataDir = fs::temp_directory_path() / ("town-levelup-unpicked-" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  const app_test::ScriptRun quit =
      app_test::PlayIn(dataDir, "--account levelup --script content/scripts/levelup_quit_unpicked.txt");
  ASSERT_TRUE(quit.exitedWithZero) << quit.text;
  EXPECT_EQ(testing_support::CountOf(quit.text, "cause ADReward_LevelUp)"), 0u) << "nothing was taken before the quit";
  EXPECT_EQ(testing_support::CountOf(quit.text, "Reward_LevelUp&"), 0u) << "nothing was asked before the quit";
  const app_test::ScriptRun again =
      app_test::PlayIn(dataDir, "--account levelup --script content/scripts/levelup_unpicked_again.txt");
  ASSERT_TRUE(again.exitedWithZero) << again.text;
  EXPECT_EQ(testing_support::CountOf(again.text, "(customize_earn Cloth_0003, cause ADReward_LevelUp)"), 1u) << again.text;
  EXPECT_EQ(testing_support::CountOf(again.text, "cause ADReward_LevelUp)"), 1u) << "one free costume";
  EXPECT_EQ(testing_support::CountOf(again.text, "POST cash/earn?type=Reward_LevelUp&sub_id=0 -> 200"), 1u) << again.text;
  EXPECT_NE(again.text.find("diamonds 0 -> 10"), std::string::npos) << again.text;
  EXPECT_EQ(testing_support::CountOf(again.text, "popup     Popup_OpenContent"), 1u);
  EXPECT_EQ(testing_support::CountOf(again.text, "popup     Popup_IAPOpen"), 1u);
  // A third start finds the bonus closed and paid.
  const app_test::ScriptRun third = app_test::PlayIn(dataDir, "--account levelup --seconds 10");
  fs::remove_all(dataDir);
  ASSERT_TRUE(third.exitedWithZero) << third.text;
  EXPECT_EQ(testing_support::CountOf(third.text, "popup     Popup_LevelUpBonus"), 0u) << third.text;
  EXPECT_EQ(testing_support::CountOf(third.text, "Reward_LevelUp"), 0u);
}

// A start with the level-3 bonus open: the cafe lesson that start owes waits behind it and starts
// only when the bonus closes, guided to its end.
TEST(LevelUpBonusPlayTest, TheLessonAStartOwesWaitsBehindTheBonusItReopenedAndStartsWhenItCloses) {
  const app_test::ScriptRun run =
      app_test::PlayScript("cafebonus", "content/scripts/cafe_bonus.txt", "--follow-guides");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const std::size_t waits = text.find("tutorial: the lesson waits for the open popups");
  const std::size_t closed = text.find("script line 15: press Popup_LevelUpBonus/Container/Btn_Confirm");
  const std::size_t starts = text.find("tutorial: StartTutorial 23");
  ASSERT_NE(waits, std::string::npos) << text;
  ASSERT_NE(closed, std::string::npos) << text;
  EXPECT_LT(closed, starts) << "the lesson starts at the bonus's close\n" << text;
  EXPECT_NE(text.find("tutorial: StartTutorial 24", starts), std::string::npos) << "the season pass follows\n" << text;
}

}  // namespace
