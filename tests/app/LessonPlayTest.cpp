// The level lessons played by the town runner on their own sample accounts: the land-and-residents
// lesson from the cleared land to the new resident's arrival by the tutorial bus; the resident-house
// lesson from the town into her house, where her set is bought and placed and the end offers the
// review; the visit lesson
// resumed at the town's start, the partner's touch, the move to another player's town where the
// closing line ends the lesson, and the way home with the day's reward and no replay.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(LessonPlayTest, TheLandLessonClearsLandBuysASiteBringsTheFirstResidentByBusAndFindsHerAGift) {
  const app_test::ScriptRun run = app_test::PlayScript("landlesson", "content/scripts/land_lesson.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"tutorial: StartTutorial 08 reset", "tutorial: StartTutorial 09", "tutorial: StartTutorial 10",
                           "tutorial: StartTutorial 11", "tutorial: run Tutorial_11 Sequence_01",
                           "item_earn Gift_004, cause Tutorial", "tutorial: run Tutorial_11 Sequence_03"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(text.find("tutorial: StartTutorial 08\n"), std::string::npos) << "step 08 runs once" << text;
}

TEST(LessonPlayTest, TheHouseLessonCrossesIntoTheResidentsHouseAndEndsThereWithTheReview) {
  const app_test::ScriptRun run = app_test::PlayScript("houselesson", "content/scripts/house_lesson.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("scenes: Title Main ResidentHouse"), std::string::npos) << text;
  for (const char* line : {"tutorial: StartTutorial 17 reset", "tutorial: StartTutorial 18 reset", "tutorial: StartTutorial 19",
                           "popup     Popup_Review"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The five-draw of her set gives pieces of her house, five of them.
  int drawn = 0;
  for (std::size_t at = text.find("furniture_earn "); at != std::string::npos; at = text.find("furniture_earn ", at + 1)) {
    const std::string line = text.substr(at, text.find('\n', at) - at);
    if (line.find("cause Gacha_Furniture") == std::string::npos) continue;
    ++drawn;
    EXPECT_TRUE(line.starts_with("furniture_earn Bench_01,") || line.starts_with("furniture_earn Flower_01,") ||
                line.starts_with("furniture_earn Lamp_02,"))
        << line;
  }
  EXPECT_EQ(drawn, 5) << text;
  EXPECT_NE(text.find("fish coins 0 -> 0"), std::string::npos) << "the lesson's fish coins paid the five-draw\n" << text;
}

TEST(LessonPlayTest, TheVisitLessonTakesThePairToAnotherTownAndEndsThere) {
  const app_test::ScriptRun run = app_test::PlayScript("visitlesson", "content/scripts/visit_lesson.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("scenes: Title Main OtherPlayer Main"), std::string::npos) << text;
  for (const char* line : {"popup     Popup_OtherPlayer_Move", "popup     Popup_OtherPlayer_Reward"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

}  // namespace
