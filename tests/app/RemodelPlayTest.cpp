// The remodel script played by the town runner on the sample account "remodel": the premium remodel
// finds too few diamonds, the runner lives through the town's reload, the fever opens and ends by
// its timer, closing the result pays the reward and leaves the panel cooling down, and the Chur buys
// and dresses a tree. The script's own expect steps check each screen on the way; this test checks
// the run's report.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(RemodelPlayTest, TheRemodelScriptReloadsTheTownRunsTheFeverPaysTheRewardAndBuysADecoration) {
  const app_test::ScriptRun run = app_test::PlayScript("remodel", "content/scripts/remodel.txt");
  const std::string& text = run.text;
  // Exit 0: every expect step of the script held.
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"popup     Popup_Shop_NotEnough_Moneys", "popup     Popup_Remodeling_Fever",
                           "popup     Popup_Remodeling_Fever_Complete", "analytics Play_Remodeling_02",
                           "(item_earn Chur, cause RemodelingReward)", "popup     Popup_RemodelingDecoPurchase",
                           "(item_use Chur, cause RemodelingDeco)", "analytics Tree_105",
                           "stations: Cookware_Cauldron 1, Cookware_FishGrill 1",
                           "popup     Popup_RemodelingSkipTime", "(RewardAD Remodeling_SkipTimer)"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  // The premium remodel asked the server nothing: no diamonds on the device.
  EXPECT_EQ(text.find("cash/use"), std::string::npos) << text;
  const auto scenes = text.find("scenes: ");
  ASSERT_NE(scenes, std::string::npos);
  EXPECT_EQ(text.compare(scenes, 23, "scenes: Title Main Main"), 0) << text.substr(scenes, 40);
  // The panel opened after the fever cools down and shows no remodel button (the script's last
  // dump; the advert that skips the cool-down comes after it).
  const auto lastDump = text.rfind(": dump");
  ASSERT_NE(lastDump, std::string::npos);
  EXPECT_NE(text.find("Txt_Time [Text] \"29m", lastDump), std::string::npos) << text.substr(lastDump);
  EXPECT_EQ(text.find("Btn_Remodeling [", lastDump), std::string::npos) << text.substr(lastDump);
}

}  // namespace
