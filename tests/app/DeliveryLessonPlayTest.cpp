// The delivery lesson script played by the town runner on the sample account "delivery_lesson"
// (level 8, the lesson's lines not clear): the start-up check starts step 13, the popup's calls
// move it through steps 14 and 15, the delivered "Camping_002" brings step 16, which ends the
// lesson; the free slot costs nothing on the server. The script's expect steps check the screens.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(DeliveryLessonPlayTest, TheLessonRunsFromTheStartUpCheckToItsEnd) {
  const app_test::ScriptRun run = app_test::PlayScript("delivery_lesson", "content/scripts/delivery_lesson.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  std::size_t at = 0;
  for (const char* line : {"tutorial: StartTutorial 13 reset", "tutorial: StartTutorial 14", "tutorial: StartTutorial 15",
                           "(furniture_use Camping_002, cause Use_Delivery)", "tutorial: StartTutorial 16",
                           "tutorial: EndTutorial"}) {
    at = text.find(line, at);
    ASSERT_NE(at, std::string::npos) << line << " (in this order)\n" << text;
  }
  EXPECT_EQ(text.find("cash/use"), std::string::npos) << "the lesson's slot opens for free";
}

}  // namespace
