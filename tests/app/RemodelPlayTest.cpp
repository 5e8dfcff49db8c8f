// The remodel script played by the town runner on the sample account "remodel": the runner lives
// through the town's reload, the fever opens and ends by its timer, and closing the result pays
// the reward and leaves the panel cooling down.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(RemodelPlayTest, TheRemodelScriptReloadsTheTownRunsTheFeverAndPaysTheReward) {
  const app_test::ScriptRun run = app_test::PlayScript("remodel", "content/scripts/remodel.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"Txt_ReqLevel [Text] \"<color=#00B050>100</color>/100\"", "Txt_RewardValue [Text] \"<sprite=4>500\"",
                           "popup     Popup_Remodeling_Fever", "popup     Popup_Remodeling_Fever_Complete",
                           "Txt_Chur [Text] \"<sprite=4> 500\"", "analytics Play_Remodeling_02",
                           "stations: Cookware_Cauldron 1, Cookware_FishGrill 1"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  const auto scenes = text.find("scenes: ");
  ASSERT_NE(scenes, std::string::npos);
  EXPECT_EQ(text.compare(scenes, 23, "scenes: Title Main Main"), 0) << text.substr(scenes, 40);
  // The panel opened after the fever cools down and shows no remodel button.
  const auto lastDump = text.rfind(": dump");
  ASSERT_NE(lastDump, std::string::npos);
  EXPECT_NE(text.find("Txt_Time [Text] \"29m", lastDump), std::string::npos) << text.substr(lastDump);
  EXPECT_EQ(text.find("Btn_Remodeling [", lastDump), std::string::npos) << text.substr(lastDump);
}

}  // namespace
