// Popups whose road is a timer, a way to earn, a day's presents used up or a locked slot, each
// played from where a player meets it: the script's steps show each (a popup it does not show ends
// the run with exit code 2), and the run logs what the popup did.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

struct Road {
  const char* account;
  const char* script;
  const char* line;  // a line of the run's report
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.script << " (--account " << road.account << ")"; }

class PopupRoadsPlayTest : public testing::TestWithParam<Road> {};

TEST_P(PopupRoadsPlayTest, TheRoadOpensItsPopupWhereThePlayerMeetsIt) {
  const Road& road = GetParam();
  const app_test::ScriptRun run = app_test::PlayScript(road.account, std::string("content/scripts/") + road.script);
  EXPECT_TRUE(run.exitedWithZero) << run.text;
  EXPECT_NE(run.text.find(road.line), std::string::npos) << road.line << "\n" << run.text;
}

INSTANTIATE_TEST_SUITE_P(
    Roads, PopupRoadsPlayTest,
    testing::Values(
        // Left alone the automatic advert plays and pays its fish coins.
        Road{"sample", "autoad.txt", "(item_earn FishCoin, cause AutoAD)"},
        Road{"sample", "tokenevent_ways.txt", "popup     Popup_GoToShop"},
        Road{"residents", "presents_advert.txt", "popup     Popup_PresentAD"},
        Road{"shop", "customize_slot.txt", "popup     Popup_CustomizeSlotPurchase"}),
    [](const testing::TestParamInfo<Road>& info) {
      std::string name = info.param.script;
      return name.substr(0, name.find('.'));
    });

}  // namespace
