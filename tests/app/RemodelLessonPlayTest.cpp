// The remodeling lesson played by the town runner on the sample account "remodellesson": the first
// remodel asked for at the keeper runs the lesson from its dialogue to the remodel pass. The script's
// expect steps check each screen on the way; this test checks the run's report: the milestones in
// order, one fever lesson for the one remodel, the reward from the stations before the reset and the
// wall bought for nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"
#include "tests/support/TextCount.h"

namespace {

TEST(RemodelLessonPlayTest, TheFirstRemodelRunsTheLessonFromTheKeeperToTheRemodelPass) {
  const app_test::ScriptRun run = app_test::PlayScript("remodellesson", "content/scripts/remodel_lesson.txt");
  const std::string& text = run.text;
  // Exit 0: every expect step of the script held.
  ASSERT_TRUE(run.exitedWithZero) << text;
  std::size_t last = 0;
  for (const char* line :
       {"analytics RemodelingTutorial_01", "analytics RemodelingTutorial_02",
        "analytics RemodelingTutorial_02_Step1_FeverStart", "analytics RemodelingTutorial_02_Step2_FeverFinish",
        "analytics RemodelingTutorial_03", "analytics Play_Remodeling_01", "(item_earn Chur, cause RemodelingReward)",
        "(item_use Chur, cause RemodelingDeco)", "analytics RemodelingTutorial_04", "analytics RemodelingTutorial_05",
        "popup     Popup_SeasonPass"}) {
    const std::size_t at = text.find(line, last);
    ASSERT_NE(at, std::string::npos) << line << " after offset " << last << "\n" << text;
    last = at;
  }
  // One fever lesson for the one remodel, though the reloaded town's return chain asks for it too.
  EXPECT_EQ(testing_support::CountOf(text, "tutorial: StartTutorial 26 reset"), 1u) << text;
  EXPECT_EQ(testing_support::CountOf(text, "tutorial: StartTutorial 27 reset"), 1u);
  EXPECT_EQ(testing_support::CountOf(text, "tutorial: StartTutorial 28 reset"), 1u);
  EXPECT_EQ(testing_support::CountOf(text, "popup     Popup_Remodeling_Fever\n"), 1u);
  const auto scenes = text.find("scenes: ");
  ASSERT_NE(scenes, std::string::npos);
  EXPECT_EQ(text.compare(scenes, 23, "scenes: Title Main Main"), 0) << text.substr(scenes, 40);
}

}  // namespace
