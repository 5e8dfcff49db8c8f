// The town camera: drag panning that keeps the grabbed point under the finger, the map bounds,
// pinch, the focus with its touch block, and the layer masks per mode.
#include <gtest/gtest.h>

#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "housing/HousingManager.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/WorldFixture.h"
#include "world/camera/CameraController.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Drives a camera controller with injected touches and direct calls and checks where the view ends
// up. SetUp builds the UI camera first, because the main camera's controller keeps a pointer to
// it; tests then run frames or seconds, as position and zoom approach their targets gradually. The
// numbers rest on a screen of 1080 x 1920 and an orthographic size of 18: a view 36 units high and
// 20.25 wide, or 0.01875 units a pixel. The map size is a half extent, so the view's centre may
// move 40 - 10.125 = 29.875 sideways and 30 - 18 = 12 up or down.
class CameraControllerTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Input::SetMultiTouchEnabled(true);
    auto ui = engine::GameObject::CreateDetached("UI Camera");
    uiCam = ui->AddComponent<engine::Camera>();
    uiCam->cullingMask = 0;
    engine::GameObject::Attach(std::move(ui), nullptr);
    cam = MakeCamera({40, 30, 0}, {0, 0, 0});
  }

  // Fills the controller in while its object is still detached, so the map, zoom limits and UI
  // camera are in place when Attach puts it into the scene. The object itself is moved into
  // Attach, and the caller gets a plain pointer that does not own it.
  CameraController* MakeCamera(Vector3 mapSize, Vector3 centre) {
    auto go = engine::GameObject::CreateDetached("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    auto* c = go->AddComponent<engine::Camera>();
    c->orthographicSize = 18;
    auto* controller = go->AddComponent<CameraController>();
    controller->_mapSize = mapSize;
    controller->_mapSizeCenter = centre;
    controller->_minimumZoom = 10;
    controller->_maximumZoom = 25;
    controller->_camUI = uiCam;
    engine::GameObject::Attach(std::move(go), nullptr);
    return controller;
  }

  Vector3 Pos() const { return cam->transform().position(); }
  // The world point under a screen point.
  Vector2 WorldAt(Vector2 screen) const { return cam->MainCamera()->ScreenToWorldPoint({screen.x, screen.y, 0}).xy(); }

  CameraController* cam = nullptr;
  engine::Camera* uiCam = nullptr;
  const Vector2 centre{540, 960};
};

TEST_F(CameraControllerTest, RegistersAndTakesItsStartingValues) {
  EXPECT_EQ(Managers::Game().Camera.Get(), cam);
  EXPECT_EQ(cam->OriginOrthographicSize, 18);
  // Widening by 4 adds 4 to the half extent and moves the centre 4 to the left, so the right edge
  // stays at 40 while the left one goes from -40 to -48.
  cam->ChangeMapWidth(4);
  EXPECT_EQ(cam->MapSize(), (Vector2{44, 30}));
  EXPECT_EQ(cam->MapSizeCenter(), (Vector2{-4, 0}));
  cam->ChangeMapHeigh(3);
  // If the two calls added up, the height would be 38 and the centre -8. The earlier change of
  // width is kept.
  cam->ChangeMapHeigh(5);  // from the creation values each time
  EXPECT_EQ(cam->MapSize(), (Vector2{44, 35}));
  EXPECT_EQ(cam->MapSizeCenter(), (Vector2{-4, -5}));
  cam->FixedCameraSize(HousingLocation::Room_03);
  EXPECT_EQ(cam->MapSizeCenter(), (Vector2{0, 50}));
  cam->FixedCameraSize(HousingLocation::OutDoor);
  EXPECT_EQ(cam->MapSizeCenter(), (Vector2{0, 0}));
}

TEST_F(CameraControllerTest, ADragKeepsTheGrabbedPointUnderTheFinger) {
  engine::TouchInjector::Down(0, centre);
  RunFrames(1);
  // Read once the touch is down and before the finger moves. The move of 200 pixels right and 100
  // down then asks for a camera shift of -3.75 and +1.875 units, well inside the map.
  const Vector2 grabbed = WorldAt(centre);
  const Vector2 finger{centre.x + 200, centre.y - 100};
  engine::TouchInjector::Move(0, finger);
  RunFor(2.0);
  EXPECT_NEAR(WorldAt(finger).x, grabbed.x, 0.01f);
  EXPECT_NEAR(WorldAt(finger).y, grabbed.y, 0.01f);
  EXPECT_EQ(Pos().z, -10);
  engine::TouchInjector::Up(0);
  RunFrames(2);
}

TEST_F(CameraControllerTest, ADragIsClampedToTheMap) {
  engine::TouchInjector::Down(0, centre);
  RunFrames(1);
  engine::TouchInjector::Move(0, {centre.x - 1000, centre.y - 1900});  // drags the view up and right
  RunFor(2.0);
  EXPECT_NEAR(Pos().x, 1000 * 36.0f / 1920, 0.01f);  // inside the map: follows the finger
  EXPECT_NEAR(Pos().y, 30 - 18, 0.01f);              // 35.6 wanted: held at the map's top edge
}

TEST_F(CameraControllerTest, AMapSmallerThanTheViewUsesTheNegativeHalfExtent) {
  CameraController* small = MakeCamera({5, 30, 0}, {2, 0, 0});
  const float half = 5 - 18.0f * 1080 / 1920;  // -5.125
  struct Case {
    float x, expected;
  } cases[] = {{-20, 2 - half}, {2, 2 - half}, {7.125f, 2 + half}, {30, 2 + half}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(small->GetPositionWithBoundary({c.x, 0, 0}, 18).x, c.expected) << c.x;
  EXPECT_EQ(small->GetPositionWithBoundary({0, 0, 3}).z, -10);
}

TEST_F(CameraControllerTest, EdgeScrollAllowedMovesFiveTimesFaster) {
  engine::TouchInjector::Down(0, centre);
  RunFrames(1);
  engine::TouchInjector::Move(0, {centre.x - 160, centre.y});  // 3 world units
  RunFrames(1);
  // The target is set a frame before the camera starts to move, so the next frame shows a single
  // step: a third of 3 is 1.0, where two steps would give 1.67.
  const float target = cam->TargetPos().x;
  ASSERT_NEAR(target, 3.0f, 0.01f);
  RunFrames(1);
  EXPECT_NEAR(Pos().x, target / 3, 0.05f);  // 20 per second at 1/60 s: a third of the way
  cam->CanBoundaryMove = true;
  RunFrames(1);
  EXPECT_NEAR(Pos().x, target, 0.01f);  // 100 per second: all the way
}

TEST_F(CameraControllerTest, APinchZoomsAndStopsPanningUntilTheNextTouchDown) {
  engine::TouchInjector::Down(0, centre);
  RunFrames(1);
  engine::TouchInjector::Down(1, {centre.x + 100, centre.y});
  RunFrames(1);
  engine::TouchInjector::Move(1, {centre.x + 400, centre.y});  // spread: zoom in
  RunFrames(1);
  EXPECT_LT(cam->CurrentOrthographicSize(), 18);
  EXPECT_GE(cam->CurrentOrthographicSize(), 10);
  engine::TouchInjector::Up(1);
  RunFrames(2);
  // Finger 0 has stayed down since before the pinch, and its further moves must leave this target
  // alone.
  const Vector3 before = cam->TargetPos();
  engine::TouchInjector::Move(0, {centre.x + 300, centre.y + 200});
  RunFor(0.5);
  EXPECT_EQ(cam->TargetPos(), before);
  engine::TouchInjector::Up(0);
  RunFrames(2);
  engine::TouchInjector::Down(0, centre);
  RunFrames(1);
  engine::TouchInjector::Move(0, {centre.x + 300, centre.y});
  RunFrames(2);
  EXPECT_NE(cam->TargetPos(), before);
}

// A visible popup stops movement except in housing. Without a popup, CanBoundaryMove is enough
// even when CanDragMove is off.
TEST_F(CameraControllerTest, NoMovementWhileAPopupIsShownOutsideHousing) {
  StandInPopup::Register("Blocker");
  Managers::UI().ShowPopup("Blocker");
  RunFrames(3);
  ASSERT_TRUE(Managers::UI().AnyPopupVisible());
  EXPECT_FALSE(cam->IsMovable());
  Managers::Housing().IsHousing = true;
  EXPECT_TRUE(cam->IsMovable());
  Managers::Housing().IsHousing = false;
  cam->CanDragMove = false;
  StandInPopup::Find("Blocker")->Close();
  // Waits until the popup is gone; otherwise the popup itself could explain the false that
  // follows.
  ASSERT_TRUE(RunUntil([] { return !Managers::UI().AnyPopupVisible(); }, 2.0));
  EXPECT_FALSE(cam->IsMovable());
  cam->CanBoundaryMove = true;
  EXPECT_TRUE(cam->IsMovable());
}

TEST_F(CameraControllerTest, FocusBlocksTouchesUntilItCompletesThenCallsBack) {
  int called = 0;
  cam->Focus({5, 4, 0}, 0.2f, 18, [&] { ++called; });
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  EXPECT_FALSE(cam->IsMovable());
  RunFor(0.1);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  RunFor(0.2);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_NEAR(Pos().x, 5, 0.01f);
  EXPECT_NEAR(Pos().y, 4, 0.01f);
  EXPECT_EQ(Pos().z, -10);
}

TEST_F(CameraControllerTest, ASecondFocusReplacesTheFirstWhoseCallbackNeverRuns) {
  int first = 0, second = 0;
  cam->Focus({5, 0, 0}, 0.2f, 12, [&] { ++first; });
  RunFor(0.1);
  cam->Focus({-5, 0, 0}, 0.3f, -1, [&] { ++second; });
  // The first focus would have ended by now, 0.3 s after its start. Had it lived on, its end could
  // have lifted the block that the second still needs.
  RunFor(0.2);
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  RunFor(0.2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  // size -1 kept the zoom the first focus had reached when it was replaced
  EXPECT_LT(cam->CurrentOrthographicSize(), 18);
  EXPECT_GT(cam->CurrentOrthographicSize(), 12);
}

TEST_F(CameraControllerTest, FocusClampsItsTargetUnlessForcedOrInATutorial) {
  const float halfWidth = 40 - 18.0f * 1080 / 1920;
  cam->Focus({100, 0, 0}, 0.1f, 18);
  RunFor(0.3);
  EXPECT_NEAR(Pos().x, halfWidth, 0.01f);
  cam->Focus({100, 0, 0}, 0.1f, 18, nullptr, true);
  RunFor(0.3);
  EXPECT_NEAR(Pos().x, 100, 0.01f);
  Managers::Tutorial().IsTutorial = true;
  cam->Focus({-100, 0, 0}, 0.1f, 18);
  RunFor(0.3);
  EXPECT_NEAR(Pos().x, -100, 0.01f);
}

TEST_F(CameraControllerTest, ClearFocusZoomsTo18) {
  cam->MainCamera()->orthographicSize = 11;
  cam->ClearFocus();
  RunFor(0.5);
  EXPECT_FLOAT_EQ(cam->CurrentOrthographicSize(), 18);
  EXPECT_FLOAT_EQ(uiCam->orthographicSize, 18);  // the UI camera takes the main camera's size
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
}

TEST_F(CameraControllerTest, ZoomInStopsAFocusAndReleasesItsBlock) {
  int called = 0;
  cam->Focus({5, 0, 0}, 0.5f, 18, [&] { ++called; });
  RunFor(0.1);
  // The focus is cut short and its callback dropped, so the touch block has to be lifted here,
  // before any time passes.
  cam->ZoomIn(12, 0.2f);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  RunFor(0.5);
  EXPECT_EQ(called, 0);
  EXPECT_FLOAT_EQ(cam->CurrentOrthographicSize(), 12);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
}

TEST_F(CameraControllerTest, TheHighlightsEndClearsTheFocus) {
  cam->MainCamera()->orthographicSize = 11;
  Managers::Game().HighLight(nullptr, true, true);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  Managers::Game().HighLight(nullptr, false, true);
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  RunFor(0.5);
  EXPECT_FLOAT_EQ(cam->CurrentOrthographicSize(), 18);
}

// Starts with all bits set and clears one for each layer given: Without({5, 11}) is -1 - 32 - 2048
// = -2081.
int Without(std::initializer_list<int> layers) {
  int mask = -1;
  for (int l : layers) mask &= ~(1 << l);
  return mask;
}

// Takes one controller through its modes in sequence, so the checks depend on the events before
// them. Layers 5 and 11 stay out of the main camera's mask in every mode here; they belong to the
// UI camera.
TEST_F(CameraControllerTest, LayerMasksPerMode) {
  // Bears the controller's own name constant, which is all that links the two in this test;
  // housing mode has to reach its raycaster.
  auto canvas = engine::GameObject::CreateDetached(CameraController::kWorldCanvasName);
  auto* raycaster = canvas->AddComponent<engine::ui::GraphicRaycaster>();
  engine::GameObject::Attach(std::move(canvas), nullptr);
  auto* light = engine::GameObject::Create("Global Light");
  cam->_globalLight = light;
  engine::Camera* main = cam->MainCamera();
  const int ui = 1 << 5, goui = 1 << 11;

  Managers::Observer().eGrideViewON.Invoke();
  EXPECT_EQ(main->cullingMask, Without({3, 5, 9, 11, 12, 13, 14, 15}));

  uiCam->cullingMask = ui | goui;
  Managers::Observer().eHousingStart.Invoke();
  EXPECT_EQ(main->cullingMask, Without({5, 9, 11, 12, 15}));
  EXPECT_EQ(uiCam->cullingMask, ui);
  EXPECT_FALSE(raycaster->enabled());
  // The normal masks would be wrong at this point: they show layers 9, 12 and 15 and hide 14.
  Managers::Observer().eGrideViewOFF.Invoke();  // back to the housing masks
  EXPECT_EQ(main->cullingMask, Without({5, 9, 11, 12, 15}));
  Managers::Observer().eHousingEnd.Invoke();
  EXPECT_EQ(main->cullingMask, Without({5, 11, 14}));
  EXPECT_EQ(uiCam->cullingMask, ui | goui);
  EXPECT_TRUE(raycaster->enabled());

  Managers::Observer().eDisableCameraUI.Invoke();
  EXPECT_EQ(uiCam->cullingMask, ui);
  Managers::Tutorial().IsTutorial = true;
  Managers::Observer().eEnableCameraUI.Invoke();
  EXPECT_EQ(uiCam->cullingMask, ui);  // no world UI during a tutorial
  cam->TutorialShowGameObjectUI();
  EXPECT_EQ(uiCam->cullingMask, ui | goui);
  Managers::Tutorial().IsTutorial = false;

  cam->TravelOn();
  EXPECT_EQ(main->cullingMask, 0);
  EXPECT_EQ(uiCam->cullingMask, 0);
  EXPECT_EQ(main->gameObject()->tag(), "Untagged");
  EXPECT_FALSE(light->activeSelf());
  cam->TravelOff();
  EXPECT_EQ(main->cullingMask, Without({5, 11, 14}));
  EXPECT_EQ(uiCam->cullingMask, ui | goui);
  EXPECT_EQ(main->gameObject()->tag(), "MainCamera");
  EXPECT_TRUE(light->activeSelf());
}

// Both calls must get through with a null UI camera, leaving one log line each.
TEST_F(CameraControllerTest, HousingModeWithoutAUICameraLogs) {
  cam->_camUI = nullptr;
  cam->HousingModeON();
  cam->HousingModeOFF();
  EXPECT_EQ(LogCount("Cam UI?"), 2);
}

TEST_F(CameraControllerTest, FollowMovesTowardTheTargetAndTurnsDragOff) {
  auto* target = engine::GameObject::Create("Bus");
  target->transform().SetPosition({10, 5, 0});
  cam->CameraFollow(&target->transform());
  EXPECT_FALSE(cam->CanDragMove);
  RunFor(3.0);
  EXPECT_NEAR(Pos().x, 10, 0.05f);
  EXPECT_NEAR(Pos().y, 5, 0.05f);
  EXPECT_EQ(Pos().z, -10);
  // Leaves the view where it stands and does not turn CanDragMove back on, so dragging stays off
  // until something sets it again.
  cam->CameraNotFollow();
  target->transform().SetPosition({-10, 0, 0});
  RunFor(1.0);
  EXPECT_NEAR(Pos().x, 10, 0.05f);
  EXPECT_FALSE(cam->CanDragMove);
}

}  // namespace
