// The town's main-screen controls, pressed by path in the loaded town.
#include <gtest/gtest.h>

#include <string>

#include "core/hud/buttons/UI_CapsuleGacha.h"
#include "core/Managers.h"
#include "core/UIManager.h"
#include "core/hud/buttons/UI_Shop.h"
#include "core/popups/StandInPopup.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UITree.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_Player.h"
#include "support/SignedInServerFixture.h"

namespace {

class MainScreenHudTest : public testing_support::SignedInServerTest {
 protected:
  void SetUp() override {
    SignedInServerTest::SetUp();
    for (const char* name : {"Menu", "GameNotice", "Shop", "Map", "Attendance"}) StandInPopup::Register(name);
    // Today's notice seen: the return after the finished lesson opens nothing over the controls.
    Managers::Data().PlayerData()->DailyNotice = true;
    LoadTownWithBalance();
    // The town's tutorial check has run and ended (it follows the server's answers): a level a test
    // raises afterwards starts no lesson over the controls.
    ASSERT_TRUE(RunUntil([] { return Managers::Tutorial().FirstTutorialEnd && !Managers::Tutorial().IsTutorial; }, 5));
    // Two more frames let the controls settle after the tutorial check ends, before a test reads
    // them.
    RunFrames(2);
  }
  static bool Visible(const char* name) { return Managers::UI().IsPopupVisible(name); }
  static bool Pressed(const std::string& path) {
    return static_cast<bool>(engine::ui::Press("Canvas - Main/" + path));
  }
  // A path that finds nothing and an object that is hidden both give false, so a negative check
  // tells something only for a path known to exist.
  static bool Shown(const std::string& path) {
    engine::GameObject* go = engine::ui::FindUIObject("Canvas - Main/" + path);
    return go && go->activeInHierarchy();
  }
};

TEST_F(MainScreenHudTest, EveryControlHasItsPathAndRegistration) {
  // The lookup also finds inactive objects: UI_InviteFriend must be found here although it is
  // expected hidden further down.
  for (const char* path : {"UI_Shop", "UI_Shop/Coin", "UI_Shop/Notice", "UI_GameNotice", "UI_Menu", "UI_Attendance",
                           "UI_Attendance/Notice", "UI_CapsuleGacha/NoticeDot", "UI_DecoPoint/Txt_DecoPoint",
                           "UI_DecoPoint/Notice", "UI_IAPBuff/RemoveAD", "UI_PlayX4", "UI_CelebRecruit/Icon",
                           "UI_WaitingResident/Icon", "UI_Map", "UI_TokenEvent", "UI_Mailbox/Notice",
                           "UI_Customize/Notice", "UI_InviteFriend", "UI_MainHousing/Notice"})
    EXPECT_NE(engine::ui::FindUIObject(std::string("Canvas - Main/") + path), nullptr) << path;
  UIManager& ui = Managers::UI();
  EXPECT_TRUE(ui.Shop);
  EXPECT_TRUE(ui.Attendance);
  EXPECT_TRUE(ui.CapsuleGacha);
  EXPECT_TRUE(ui.DecoPointUI);
  EXPECT_TRUE(ui.IAPBuff);
  EXPECT_TRUE(ui.CelebRecruitUI);
  EXPECT_TRUE(ui.WaitingResidentUI);
  EXPECT_TRUE(ui.Mailbox);
  EXPECT_FALSE(Shown("UI_InviteFriend"));
  // Hidden after its first frame; the town's controls show it again once the opening lesson has
  // opened the capsule draw, as it has for this player.
  EXPECT_TRUE(UI_CapsuleGacha::IsContentOpen());
  EXPECT_TRUE(Shown("UI_PlayX4"));
}

TEST_F(MainScreenHudTest, PressingByPathOpensThePopupAfterThePunch) {
  ASSERT_FALSE(Managers::Tutorial().IsTutorial);
  // The press is retried each time the condition is evaluated, until one is accepted. RunUntil
  // stops at that first success, so the menu gets a single accepted press.
  ASSERT_TRUE(RunUntil([] { return Pressed("UI_Menu"); }, 10));
  // The popup opens with a delay after the accepted press, so it must not be visible yet at this
  // point.
  EXPECT_FALSE(Visible("Menu"));
  ASSERT_TRUE(RunUntil([] { return Visible("Menu"); }, 1));
  EXPECT_FALSE(Shown("UI_Menu")) << "the main-screen controls hide under a popup";
  StandInPopup::Find("Menu")->Close();
  ASSERT_TRUE(RunUntil([] { return Shown("UI_Menu"); }, 2)) << "and come back after it";

  ASSERT_TRUE(Pressed("UI_Shop"));
  EXPECT_TRUE(RunUntil([] { return Visible("Shop"); }, 3)) << "behind the ink transition";
}

TEST_F(MainScreenHudTest, TheAttendanceButtonHidesWithTheControlsAfterTodaysAttendance) {
  ASSERT_TRUE(Shown("UI_Attendance")) << "not attended yet";
  EXPECT_TRUE(Shown("UI_Attendance/Notice"));
  Managers::Data().PlayerData()->IsAttendance = true;
  // The test does not expect the record change alone to hide the button. Hiding and showing the
  // controls makes the attendance rule run again.
  Managers::UI().HideCameraUI();
  RunFrames(1);
  Managers::UI().ShowCameraUI();
  RunFrames(1);
  EXPECT_FALSE(Shown("UI_Attendance"));
  // The menu button proves that the controls did come back, so the attendance button is absent
  // through its own rule.
  EXPECT_TRUE(Shown("UI_Menu"));
}

TEST_F(MainScreenHudTest, TheProfileCardAndThePassButtonFollowTheControlsAndTheCountersStay) {
  Managers::Data().PlayerData()->Level = 3;
  Managers::UI().ShowCameraUI();
  RunFrames(1);
  Managers::UI().HideCameraUI();
  RunFrames(1);
  EXPECT_FALSE(Shown("UI_Profile"));
  EXPECT_FALSE(Shown("UI_Currencies/UI_Pass"));
  EXPECT_TRUE(Shown("UI_Currencies/UI_Coin")) << "the counters are no main-screen control";
  Managers::UI().ShowCameraUI();
  RunFrames(1);
  EXPECT_TRUE(Shown("UI_Profile"));
  EXPECT_TRUE(Shown("UI_Currencies/UI_Pass")) << "level 3 shows the pass button";
  // Level 3 showed the pass button and level 2 must not, which pins the threshold from both sides.
  Managers::Data().PlayerData()->Level = 2;
  Managers::UI().HideCameraUI();
  RunFrames(1);
  Managers::UI().ShowCameraUI();
  RunFrames(1);
  EXPECT_FALSE(Shown("UI_Currencies/UI_Pass")) << "below level 3 its own rule keeps it hidden";
}

}  // namespace
