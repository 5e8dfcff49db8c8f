// The local server's answers that alone open their screens, played from the runner's options: a ban,
// an app below the required version and maintenance stop the boot at their popup, where the script
// plays on (the town not reached: exit code 1); a failing request shows the game's error in the town,
// which closes and leaves the town playing.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(ServerAnswersPlayTest, EachAnswerOpensItsPopupFromTheServerAndTheScriptPlaysOnIt) {
  struct Case {
    const char* script;
    const char* options;
    int exitCode;
    const char* popups;  // the summary's line of the popups shown
  };
  const Case cases[] = {
      {"ban.txt", "--ban 0", 1, "popups shown: 3 Popup_TermsofUse Popup_UserBan Popup_Contact"},
      {"update.txt", "--limit-version 1.1.0", 1, "popups shown: 2 Popup_TermsofUse Popup_RequireUpdate"},
      {"maintenance.txt", "--maintenance", 1, "popups shown: 2 Popup_TermsofUse Popup_CheckServer"},
      {"server_error.txt", "--fail mail/list=500:1", 0, "popups shown: 3 Popup_TermsofUse Popup_CheckError Popup_Mailbox"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const app_test::ScriptRun run =
        app_test::PlayScript("sample", std::string("content/scripts/") + c.script, c.options);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.text;
    // Every step ran: a step that fails or an expectation that does not hold ends the script so.
    EXPECT_EQ(run.text.find("the script ended"), std::string::npos) << run.text;
    EXPECT_NE(run.text.find(c.popups), std::string::npos) << run.text;
    const bool stopped = c.exitCode == 1;
    EXPECT_EQ(run.text.find("the boot stopped at Popup_") != std::string::npos, stopped) << run.text;
    EXPECT_EQ(run.text.find("scene     Main") != std::string::npos, !stopped) << run.text;
  }
}

TEST(ServerAnswersPlayTest, TheOptionsOfferTheWebShopAndTheCouponOnlyBelowTheGatesCouponVersion) {
  const app_test::ScriptRun offered = app_test::PlayScript("sample", "content/scripts/webshop.txt", "--verbose");
  ASSERT_TRUE(offered.exitedWithZero) << offered.text;
  // Each button asks for a token and opens its page.
  for (const char* line : {"[IAP] Webshop Url : ", "[Reward] Page Url : "})
    EXPECT_NE(offered.text.find(line), std::string::npos) << line << "\n" << offered.text;
  // The gate's coupon version equal to the app's: neither is offered.
  const app_test::ScriptRun equal =
      app_test::PlayScript("sample", "content/scripts/webshop_hidden.txt", "--coupon-version 1.0.0");
  EXPECT_TRUE(equal.exitedWithZero) << equal.text;
  EXPECT_EQ(equal.text.find("coupon/token"), std::string::npos) << equal.text;
}

}  // namespace
