// Injected touches and the back key as the game reads them, frame by frame; screen settings and
// the camera's conversions.
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::TouchInjector;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;
using testing_support::EngineTest;

// Touches and key presses are queued through TouchInjector, then consumed by frame steps and read
// back through Input as a game would read them. Frame() advances one step and collects the phases,
// so a run of Frame() calls spells out a gesture's life. The last two tests use the same fixture
// without touches: they set the screen's size and check the safe area and the camera's conversions
// against it.
class InputInjectionTest : public EngineTest {
 protected:
  // The phases of every touch after one frame, in finger order.
  std::vector<TouchPhase> Frame() {
    RunFrames(1);
    std::vector<TouchPhase> out;
    for (int i = 0; i < Input::touchCount(); ++i) out.push_back(Input::GetTouch(i).phase);
    return out;
  }
};

using Phases = std::vector<TouchPhase>;

TEST_F(InputInjectionTest, EveryInjectedStepIsSeenInItsOwnFrame) {
  // The whole gesture is queued before a frame runs. Steps of one finger that differ in kind are
  // spread over successive frames, so a quick tap is still seen as a beginning and an end.
  TouchInjector::Down(0, {10, 10});
  TouchInjector::Move(0, {20, 10});
  TouchInjector::Move(0, {30, 15});  // merges with the move before
  TouchInjector::Up(0);
  EXPECT_EQ(Frame(), Phases{TouchPhase::Began});
  EXPECT_EQ(Frame(), Phases{TouchPhase::Moved});
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 15));
  // The delta spans both merged moves, from the place of the touch in the previous frame: (30, 15)
  // - (10, 10) = (20, 5).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 5));
  EXPECT_EQ(Frame(), Phases{TouchPhase::Ended});
  EXPECT_EQ(Frame(), Phases{});
  EXPECT_EQ(Input::mousePosition(), Vector2(30, 15));  // the last touched place
  EXPECT_EQ(TouchInjector::PendingCount(), 0u);

  // A finger held still reads as stationary.
  TouchInjector::Down(3, {5, 5});
  EXPECT_EQ(Frame(), Phases{TouchPhase::Began});
  EXPECT_EQ(Frame(), Phases{TouchPhase::Stationary});
  // A release may carry its own position, which the ended touch then reports.
  TouchInjector::Up(3, {6, 6});
  EXPECT_EQ(Frame(), Phases{TouchPhase::Ended});
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(6, 6));
}

TEST_F(InputInjectionTest, SeveralFingersAndMultiTouchOff) {
  TouchInjector::Down(0, {1, 1});
  TouchInjector::Down(1, {2, 2});
  EXPECT_EQ(Frame(), (Phases{TouchPhase::Began, TouchPhase::Began}));
  // Steps of different fingers do not wait for each other, so both releases show in one frame.
  TouchInjector::Up(0);
  TouchInjector::Up(1);
  EXPECT_EQ(Frame(), (Phases{TouchPhase::Ended, TouchPhase::Ended}));
  EXPECT_EQ(Frame(), Phases{});

  Input::SetMultiTouchEnabled(false);
  TouchInjector::Down(0, {1, 1});
  TouchInjector::Down(1, {2, 2});  // ignored while finger 0 touches
  EXPECT_EQ(Frame(), Phases{TouchPhase::Began});
  // The later steps of the ignored finger must be dropped too, so finger 0 reads as held still and
  // remains the sole touch.
  TouchInjector::Move(1, {9, 9});
  TouchInjector::Up(1);
  EXPECT_EQ(Frame(), Phases{TouchPhase::Stationary});
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  Input::SetMultiTouchEnabled(true);
}

TEST_F(InputInjectionTest, BackKeyIsDownForOneFrame) {
  // Two presses queued together are not merged; each gets a frame of its own.
  TouchInjector::BackKey();
  TouchInjector::BackKey();
  RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
  RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));  // the second press
  RunFrames(1);
  EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(InputInjectionTest, ScreenSettings) {
  engine::Screen::SetSize(720, 1280);
  engine::Screen::SetDpi(480);
  EXPECT_EQ(engine::Screen::width(), 720);
  EXPECT_EQ(engine::Screen::dpi(), 480);
  // Until a safe area is set it is the whole screen, and clearing it below brings that back.
  EXPECT_EQ(engine::Screen::safeArea(), engine::Rect(0, 0, 720, 1280));
  engine::Screen::SetSafeArea({0, 40, 720, 1200});
  EXPECT_EQ(engine::Screen::safeArea().y, 40);
  engine::Screen::ClearSafeArea();
  EXPECT_EQ(engine::Screen::safeArea().height, 1280);
}

TEST_F(InputInjectionTest, OrthographicCameraConversions) {
  LoadSceneText(R"({"name": "TestScene", "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [10, 20, -10]}]})");
  RunFrames(1);
  engine::Screen::SetSize(1000, 2000);
  auto* go = engine::GameObject::FindGlobal("Main Camera");
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographicSize = 10;  // 10 x 20 world units visible
  ASSERT_EQ(engine::Camera::main(), cam);
  EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);

  // The z given is the distance from the camera: 10 in front of a camera at z = -10 is the plane z
  // = 0.
  const Vector3 centre = cam->ScreenToWorldPoint({500, 1000, 10});
  EXPECT_EQ(centre, Vector3(10, 20, 0));
  // The half height is 10 and the half width 10 x 0.5 = 5, so the bottom left corner is (10 - 5,
  // 20 - 10).
  EXPECT_EQ(cam->ScreenToWorldPoint({0, 0, 10}), Vector3(5, 10, 0));
  EXPECT_EQ(cam->WorldToScreenPoint({15, 30, 0}), Vector3(1000, 2000, 10));
  EXPECT_EQ(cam->ScreenToViewportPoint({250, 500, 0}), Vector3(0.25f, 0.25f, 0));
  EXPECT_EQ(cam->ViewportToWorldPoint({1, 0.5f, 10}), Vector3(15, 20, 0));
  EXPECT_EQ(cam->WorldToViewportPoint({10, 20, 0}), Vector3(0.5f, 0.5f, 10));

  // A camera drawing into the right half of the screen.
  cam->rect = {0.5f, 0, 0.5f, 1};
  // Viewport coordinates are relative to the camera's rectangle: (750 - 500) / 500 = 0.5 across,
  // and 1000 / 2000 = 0.5 up.
  EXPECT_EQ(cam->ScreenToViewportPoint({750, 1000, 0}), Vector3(0.5f, 0.5f, 0));
  EXPECT_EQ(cam->ViewportToScreenPoint({0, 0, 0}), Vector3(500, 0, 0));

  // The main camera is found by its tag, so without the tag there is none, though the camera is
  // still listed.
  go->SetTag("Untagged");
  EXPECT_EQ(engine::Camera::main(), nullptr);
  EXPECT_EQ(engine::Camera::allCameras().size(), 1u);
}

}  // namespace
