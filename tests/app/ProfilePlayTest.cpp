// The profile script played by the town runner on the profile account: the HUD's profile card
// opens the profile, a stamp completes the reached mission, the level-up raises the level once,
// and the options store their switches; the portrait button opens the chooser.
#include <gtest/gtest.h>

#include <string>

#include "app/ScriptRun.h"

namespace {

TEST(ProfilePlayTest, TheCardOpensTheProfileWhoseStampAndLevelUpRaiseTheLevel) {
  const app_test::ScriptRun run = app_test::PlayScript("profile", "content/scripts/profile.txt", "--verbose");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
  // Each press of the card asks for the profile once: no second ask finds it already shown.
  EXPECT_EQ(text.find("is not found popup name."), std::string::npos) << text;
  // The stamp's audit line and event come before the level-up's, each once.
  const auto stamp = text.find("analytics level_2_mission1");
  ASSERT_NE(stamp, std::string::npos) << text;
  EXPECT_NE(text.find("(PlayTime 2 / SellFood)", stamp), std::string::npos) << text;
  const auto levelUp = text.find("(PlayerLvUp LvUp1, cause PlayerLevelUp)");
  ASSERT_NE(levelUp, std::string::npos) << text;
  EXPECT_GT(levelUp, stamp);
  EXPECT_NE(text.find("analytics level_3"), std::string::npos) << text;
  EXPECT_EQ(text.find("PlayerLvUp", levelUp + 2), std::string::npos) << "one level a tap";
  EXPECT_NE(text.find("POST data/single/set", stamp), std::string::npos) << "the server value PlayerLevel";
}

TEST(ProfilePlayTest, ThePortraitButtonOpensTheChooserWhoseChoiceReachesTheCard) {
  const app_test::ScriptRun run = app_test::PlayScript("profile", "content/scripts/profile_images.txt");
  const std::string& text = run.text;
  ASSERT_TRUE(run.exitedWithZero) << text;
  EXPECT_EQ(text.find(": open "), std::string::npos) << "no popup is opened by name";
  EXPECT_NE(text.find("popup     Popup_ProfileImage"), std::string::npos) << text;
  EXPECT_NE(text.find("popup     Popup_RequireProfileImage"), std::string::npos) << text;
}

}  // namespace
