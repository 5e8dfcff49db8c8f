// The visits and travel scripts played by the town runner on the sample account "visitor": the
// travel button leads to another player's town and back through the exit question and the day's
// reward; the partner's travel bubble leads to a trip and its souvenir. Each step is checked by the
// script's own expect steps, the scenes changing in that order.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(VisitPlayTest, TheTravelButtonVisitsAnotherTownAndTheExitPaysTheDaysReward) {
  const app_test::ScriptRun run = app_test::PlayScript("visitor", "content/scripts/visits.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("scenes: Title Main OtherPlayer Main"), std::string::npos) << text;
  for (const char* line : {"popup     Popup_OtherPlayer_Move", "popup     Popup_OtherPlayer_Exit",
                           "popup     Popup_OtherPlayer_Reward"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(VisitPlayTest, ThePartnersTravelBubbleLeadsToATripWhoseSouvenirIsKept) {
  const app_test::ScriptRun run = app_test::PlayScript("visitor", "content/scripts/travel.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("scenes: Title Main Travel Main"), std::string::npos) << text;
  EXPECT_NE(text.find("furniture_earn Store_001, cause Travel"), std::string::npos) << text;
  // The souvenir popup twice: closed once before the souvenir, whose button came back.
  EXPECT_NE(text.find("popups shown: 5 Popup_TermsofUse Popup_Travel Popup_Travel_Gift Popup_Travel_Gift Popup_Gacha"),
            std::string::npos)
      << text;
}

}  // namespace
