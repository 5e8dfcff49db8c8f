// The event screens' scripts played by the town runner from where a player starts: the notice
// board's banners, the return chain, the Halloween host and the pass list.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

// The script's expect steps run inside the runner and reach this test only through its exit code;
// the checks below read the printed report for the route taken.
TEST(EventScreensPlayTest, TheHopiBannerOpensTheTokenPopupWhoseShopPaysIncomeMinutes) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/tokenevent.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  // The newline closes the name, so a popup whose longer name merely begins this way does not
  // match.
  EXPECT_NE(text.find("popup     Popup_TokenEventShopConfirm\n"), std::string::npos) << text;
  // The furniture draws' way: the question, then the shop.
  const std::size_t question = text.find("popup     Popup_GoToShop\n");
  // Stops here when the question never showed, because its position is where the next search
  // starts.
  ASSERT_NE(question, std::string::npos) << text;
  // Searching from the question means a shop opened earlier in the run does not count.
  EXPECT_NE(text.find("popup     Popup_Shop\n", question), std::string::npos) << text;
  // A script step that opens a popup by name is echoed as "script line N: open ...", so finding no
  // such text means the script got there without that shortcut.
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

TEST(EventScreensPlayTest, TheHalloweenBannerOpensTheQuestsWhoseCoinQuestPaysOnceFoodIsSold) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/eventmission.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("popup     Popup_EventMission_Halloween25\n"), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

TEST(EventScreensPlayTest, TheReturnChainOpensTheFullMoonWhoseFirstDayPaysAfterItsStamp) {
  // The day turns over at noon, so a 13:00 start puts the run an hour past the reset.
  const app_test::ScriptRun run = app_test::PlayScript("returning", "content/scripts/fullmoon.txt", "--clock 13:00");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("analytics Fullmoon25_day01"), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

TEST(EventScreensPlayTest, TheHalloweenHostOpensTheDoorGameWhoseFirstTreatIsTaken) {
  const app_test::ScriptRun run = app_test::PlayScript("sample", "content/scripts/doorgame.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_NE(text.find("popup     Popup_EventPlay_Halloween25\n"), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

TEST(EventScreensPlayTest, ThePassListLeadsToTheRemodelFestivalWhoseFirstDayIsClaimed) {
  const app_test::ScriptRun run = app_test::PlayScript("passes", "content/scripts/remodel_event.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  // Only the popup's opening is read here; a claim has to be checked by the script's own steps.
  EXPECT_NE(text.find("popup     Popup_RemodelingEvent\n"), std::string::npos) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
}

}  // namespace
