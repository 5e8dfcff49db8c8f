// Popups whose road is a timer, a way to earn, a day's presents used up or a locked slot, each
// played from where a player meets it: the script's steps show each (a popup it does not show ends
// the run with exit code 2), and the run logs what the popup did.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(PopupRoadsPlayTest, EachRoadOpensItsPopupWhereThePlayerMeetsIt) {
  struct Case {
    const char* account;
    const char* script;
    const char* line;  // a line of the run's report
  };
  const Case cases[] = {
      // Left alone the automatic advert plays and pays its fish coins.
      {"sample", "autoad.txt", "(item_earn FishCoin, cause AutoAD)"},
      {"sample", "tokenevent_ways.txt", "popup     Popup_GoToShop"},
      {"residents", "presents_advert.txt", "popup     Popup_PresentAD"},
      {"shop", "customize_slot.txt", "popup     Popup_CustomizeSlotPurchase"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const app_test::ScriptRun run = app_test::PlayScript(c.account, std::string("content/scripts/") + c.script);
    EXPECT_TRUE(run.exitedWithZero) << run.text;
    EXPECT_NE(run.text.find(c.line), std::string::npos) << c.line << "\n" << run.text;
  }
}

}  // namespace
