// The gold advert script played by the town runner on the sample account: the panel slides in
// after three minutes with its fifty-minute offer, its press by path plays the advert and pays
// once, and the urgent banner shows the sample notice on two lines.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

TEST(GoldAdvertPlayTest, ThePanelIsPressedByItsPathAndPaysOnce) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/goldad.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  for (const char* line : {"UI_GoldAD [Image, Button, UI_GoldAD]", "Txt_Reward [Text] \"<sprite=0>+",
                           "script line 7: press Canvas - HUD Panels/UI_GoldAD", "(RewardAD Main_GoldAD)",
                           "Txt_Message [Text] \"Market maintenance on Sunday night\\nThe stalls close"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  EXPECT_EQ(Count(text, "cause ADReward_Main_GoldAD"), 1) << text;
}

}  // namespace
