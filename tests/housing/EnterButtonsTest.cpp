// The enter buttons of the town's buildings and the house's floor selector: the auto-hide timer of
// the house and resident-house buttons (unscaled time, restarted by each tap, held by a tutorial),
// the house button's single entry behind the camera's move, its way out of the house and its
// tutorial pointer, the floor selector's press, and the long-press ring.
#include <gtest/gtest.h>

#include <string>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/UITree.h"
#include "housing/HousingFixture.h"
#include "housing/ResidentFixture.h"
#include "housing/UI_HousingProgress.h"
#include "housing/house/House.h"
#include "housing/house/HouseController.h"
#include "housing/house/MoveToFloorButton.h"
#include "housing/house/UI_MoveToFloor.h"
#include "housing/house/UI_PlayerHouseButton.h"
#include "housing/residents/Furniture_ResidentArea.h"
#include "housing/residents/UI_ResidentHouseBtn.h"
#include "missions/TutorialManager.h"
#include "missions/guides/UI_TouchGuide.h"
#include "state/GameManager.h"
#include "world/camera/CameraController.h"
#include "world/scenes/SceneController.h"

namespace {

using housing_test::HousingTest;

// Restores the game's time scale after a test that stops it.
struct TimeScaleGuard {
  // A destructor also runs when a failed ASSERT leaves the test early, so a stopped clock can't
  // carry over into the next test.
  ~TimeScaleGuard() { engine::Time::SetTimeScale(1); }
};

// Fixture for the house button in the town. Button and houses are fetched through the managers on
// each call, so no pointer to them is kept across a scene change.
class EnterHouseButtonTest : public HousingTest {
 protected:
  // The base fixture sets up housing mode; this leaves it, so that selecting a building acts as a
  // tap in normal play. The base SetUp has to run first, as it provides the controller object
  // switched off here.
  void SetUp() override {
    HousingTest::SetUp();
    controllerObject->SetActive(false);
    housing().IsHousing = false;
    Managers::Scene().CurrentSceneType = SceneType::Main;
    RunFrames(2);
  }
  static UI_PlayerHouseButton* button() { return Managers::UI().PlayerHouseBtn.Get(); }
  static HouseController* houses() { return Managers::Housing().HouseController.Get(); }
  static bool EnterShown() { return button()->_enterableBtn->activeSelf(); }
  static engine::Scene* Active() { return engine::Engine::Get().scenes.ActiveScene(); }
  // Counts the reports under one key, which lets a test tell one entry from two.
  int Reports(const std::string& key) const {
    int n = 0;
    for (const auto& r : reports) n += r.first == key ? 1 : 0;
    return n;
  }
  // An enterable house, tapped.
  House* TapHouse() {
    // Changing to House_Camping is what makes the house enterable. The locked-face test skips this
    // helper and taps the house the scene starts with.
    houses()->ChangeHouse("House_Camping");
    House* house = houses()->CurrentHouse();
    house->Selected();
    return house;
  }
};

TEST_F(EnterHouseButtonTest, TheButtonHidesAfterThreeSecondsOfUnscaledTimeAndEachTapStartsTheThreeAgain) {
  ASSERT_NE(button(), nullptr);
  TimeScaleGuard guard;
  // With the time scale at 0, scaled time stands still, so the button can hide only if its timer
  // counts unscaled time.
  engine::Time::SetTimeScale(0);
  House* house = TapHouse();
  ASSERT_TRUE(EnterShown());
  EXPECT_TRUE(button()->IsAutoHideRunning());
  RunFor(2);
  EXPECT_TRUE(EnterShown());
  house->Selected();
  // Now 4 seconds after the first tap but only 2 after the second. A timer that wasn't restarted
  // would have run out at 3.
  RunFor(2);
  EXPECT_TRUE(EnterShown()) << "the second tap started the three seconds again";
  // Brings the time since the second tap to 3.1 seconds, just past the limit.
  RunFor(1.1);
  EXPECT_FALSE(EnterShown());
  EXPECT_FALSE(button()->_lockedBtn->activeSelf());
}

TEST_F(EnterHouseButtonTest, PressedTwiceQuicklyItMovesTheCameraToItselfAndEntersTheHouseOnce) {
  TapHouse();
  // Both presses come before any frame runs, so the second one arrives while the camera has yet to
  // move.
  button()->EnterTheHouse();
  button()->EnterTheHouse();
  EXPECT_TRUE(button()->IsClick());
  EXPECT_EQ(Reports("Player_House_Entry"), 1);
  CameraController* camera = Managers::Game().Camera.Get();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->IsFocusing()) << "the camera moves to the button first";
  // The expected target goes through the same boundary clamp that the camera uses, since near the
  // edge of the map the button's raw position could lie out of reach.
  EXPECT_EQ(camera->TargetPos(), camera->GetPositionWithBoundary(button()->_enterableBtn->transform().position()));
  engine::Scene* town = Active();
  ASSERT_TRUE(RunUntil([&] { return Active() != town; }, 10));
  engine::Scene* house = Active();
  EXPECT_EQ(house->name(), "PlayerHouse");
  // Waits on after the change, so that a second transition started by the second press would show
  // as another active scene.
  RunFor(5);
  EXPECT_EQ(Active(), house) << "one transition, one scene change";
}

TEST_F(EnterHouseButtonTest, TheLockedFaceReportsNothingAndCanBePressedAgain) {
  // The popup has to be registered before the press that opens it by name.
  StandInPopup::Register("LockPlayerHouse");
  houses()->CurrentHouse()->Selected();
  ASSERT_TRUE(button()->IsLock());
  button()->EnterTheHouse();
  // IsClick is what blocks a second entry. The locked face must leave it false, or later presses
  // would be dropped.
  EXPECT_FALSE(button()->IsClick());
  EXPECT_EQ(Reports("Player_House_Entry"), 0);
  RunFrames(3);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("LockPlayerHouse"));
  EXPECT_EQ(StandInPopup::Find("LockPlayerHouse")->InitArgs<int>(0), std::tuple<int>{0}) << "no house furniture owned";
}

TEST_F(EnterHouseButtonTest, TheTutorialPointerStopsTheTimerAndPointsAtTheFace) {
  TimeScaleGuard guard;
  TapHouse();
  button()->StartTutorial_00();
  EXPECT_FALSE(button()->IsAutoHideRunning());
  EXPECT_EQ(button()->gameObject()->layer(), UI_PlayerHouseButton::kTutorialLayer);
  auto* guides = engine::GameObject::FindGlobal("UI_TouchGuide")->GetComponent<UI_TouchGuide>();
  ASSERT_NE(guides, nullptr);
  EXPECT_TRUE(guides->isActive());
  // Longer than the three-second limit, so a timer still running would have hidden the button by
  // now.
  RunFor(4);
  EXPECT_TRUE(EnterShown()) << "no auto-hide while the tutorial points at it";
}

class HouseExitTest : public HousingTest {
 protected:
  // Makes the base fixture load the house scene instead of its default one.
  std::string SceneName() const override { return "PlayerHouse"; }
};

TEST_F(HouseExitTest, TheHousesExitPressedTwiceGoesBackToTheTownOnce) {
  Managers::Scene().CurrentSceneType = SceneType::PlayerHouse;
  UI_PlayerHouseButton* exit = Managers::UI().PlayerHouseBtn.Get();
  ASSERT_NE(exit, nullptr) << "the house scene's exit is the house button";
  // The first press goes through the UI tree by path, as a touch would; the second calls the
  // handler directly, before any frame has run.
  ASSERT_TRUE(engine::ui::Press("Canvas - House UI/UI_PlayerHouseButton"));
  exit->ExitTheHouse();
  engine::Scene* house = engine::Engine::Get().scenes.ActiveScene();
  ASSERT_TRUE(RunUntil([&] { return engine::Engine::Get().scenes.ActiveScene() != house; }, 10));
  engine::Scene* town = engine::Engine::Get().scenes.ActiveScene();
  EXPECT_EQ(town->name(), "Main");
  RunFor(4);
  EXPECT_EQ(engine::Engine::Get().scenes.ActiveScene(), town);
}

TEST_F(HouseExitTest, AFloorButtonsTouchMovesToItsFloorAndPunchesTheSelector) {
  // Set before Init(), so the selector is set up for a player with two floors.
  player().FloorsOwnedCount = 2;
  UI_MoveToFloor* selector = Managers::UI().MoveToFloor.Get();
  ASSERT_NE(selector, nullptr);
  selector->Init();
  RunFrames(2);
  ASSERT_FALSE(selector->IsPressPlaying());
  ASSERT_TRUE(engine::ui::Press("Canvas - Floors/UI_MoveToFloor/Btn_Floor_02"));
  // _btns counts from 0, so the button of floor 02 is at index 1.
  EXPECT_EQ(selector->CurrentButton(), selector->_btns[1].Get());
  EXPECT_TRUE(selector->IsPressPlaying());
  // The punch ends by itself within a second.
  RunFor(1);
  EXPECT_FALSE(selector->IsPressPlaying());
  EXPECT_FALSE(Managers::UI().AnyPopupVisible()) << "the selector names no popup";
}

// Built on the resident fixture for its MakePlot, which supplies the plot that the button belongs
// to.
class ResidentHouseButtonTest : public resident_test::ResidentTest {};

TEST_F(ResidentHouseButtonTest, TheButtonHidesAfterThreeSecondsUnlessATutorialRuns) {
  UI_ResidentHouseBtn* button = Managers::UI().ResidentHouseBtn.Get();
  ASSERT_NE(button, nullptr);
  Furniture_ResidentArea* built = MakePlot("Resident_002", 0, {8, 0});
  TimeScaleGuard guard;
  engine::Time::SetTimeScale(0);
  built->Selected();
  ASSERT_TRUE(button->IsShown());
  // 2.9 and then 0.2 more seconds bracket the limit of three: still shown at 2.9, hidden at 3.1.
  RunFor(2.9);
  EXPECT_TRUE(button->IsShown());
  RunFor(0.2);
  EXPECT_FALSE(button->IsShown());

  Managers::Tutorial().IsTutorial = true;
  // The tutorial flag is set before the button is enabled, so this showing takes place wholly
  // under the tutorial.
  button->EnableButton(built);
  RunFor(3.5);
  EXPECT_TRUE(button->IsShown()) << "a tutorial keeps the button up";
  // The flag lives in a manager, not in this test, so it is put back by hand.
  Managers::Tutorial().IsTutorial = false;
}

class LongPressRingTest : public HousingTest {
 protected:
  // Leaves housing mode and places one table that isn't selected, so that a press on it is a long
  // press in normal play.
  void SetUp() override {
    HousingTest::SetUp();
    controllerObject->SetActive(false);
    housing().IsHousing = false;
    Own("Table_03", 2);
    housing().PlaceFurniture(world_test::PlacementRow("Table_03", 2, {0, 0}, 9999), {0, 0});
    // The table is deselected after placing, so the press starts from an unselected furniture.
    housing().DeselectFurniture();
    RunFrames(30);
    ring = engine::GameObject::FindGlobal("Ring")->GetComponent<UI_HousingProgress>();
  }
  UI_HousingProgress* ring = nullptr;
};

TEST_F(LongPressRingTest, ASecondsPressFillsTheRingToSixTenths) {
  Down({0, 1});
  // One sixtieth of a second short of a full second. The fill may then lie between 0.57 and 0.63,
  // which leaves room for a frame or so either way.
  RunFor(1.0 - 1.0 / 60);
  ASSERT_TRUE(ring->IsActive());
  EXPECT_NEAR(ring->_progress->fillAmount, 0.6f, 0.03f);
  // The ring's own images show once and hide together.
  ring->Enable();
  // Enabling a ring that is already active must leave its images on.
  EXPECT_TRUE(ring->_parentImg->enabled());
  Up();
  EXPECT_FALSE(ring->IsActive());
  EXPECT_FALSE(ring->_progress->enabled());
  EXPECT_FALSE(ring->_parentImg->enabled());
}

}  // namespace
