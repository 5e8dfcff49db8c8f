// The celebrities script played by the town runner on the sample account "shop": the list opened
// from the main screen names each celebrity's opening condition, a free and a diamond recruit each
// announce the newcomer, and both then show level 1 in the list and in the information popup, each
// step checked by the script's own expect steps; the diamonds go to the local server.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(CelebPlayTest, RecruitedCelebritiesShowLevelOneAndTheirOpeningConditionsRead) {
  const app_test::ScriptRun run = app_test::PlayScript("shop", "content/scripts/celebs.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"popup     Popup_CelebPurchaseConfirm", "popup     Popup_CelebInfo",
                           "diamonds 2000 -> 1700"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(CelebPlayTest, TheCelebrityLessonRecruitsTheFirstCelebrityAndBringsHerByTheTutorialBus) {
  const app_test::ScriptRun run = app_test::PlayScript("celeblesson", "content/scripts/celeb_lesson.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  const auto start = text.find("tutorial: StartTutorial 22");
  ASSERT_NE(start, std::string::npos) << text;
  const auto bus = text.find("tutorial: AddKey CelebUsingCookware", start);
  ASSERT_NE(bus, std::string::npos) << text;
  const auto seated = text.find("tutorial: DeleteKey CelebUsingCookware", bus);
  ASSERT_NE(seated, std::string::npos) << "the celebrity starts at a station" << text;
  EXPECT_NE(text.find("tutorial: run Tutorial_22 Sequence_06", seated), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

}  // namespace
