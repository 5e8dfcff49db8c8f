// Screen transitions: timing of the four kinds, the scene load behind the ink, the patterns and
// the curtains.
#include <gtest/gtest.h>

#include <functional>

#include "PopupFixture.h"
#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/transitions/TransitionController.h"
#include "core/transitions/Transition_Curtain.h"
#include "core/transitions/Transition_FadeInAndOut.h"
#include "core/transitions/Transition_Ink.h"
#include "core/transitions/Transition_ShrinkingCircle.h"
#include "engine/input/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "server/LoadingController.h"

namespace {

using testing_support::ScreenTest;

// Durations are measured as differences of the engine's frame count, so the expected values are
// exact frame numbers and not times with a tolerance.
class TransitionTest : public ScreenTest {
 protected:
  TransitionController& Controller() {
    // The handle is empty until the canvas exists, so this call must come before the dereference
    // below.
    Managers::UI().EnsureTransitionExists();
    return *Managers::UI().Transition.Get();
  }
  int64_t Now() const { return engine::Time::frameCount(); }
  // Frames (at 60 a second) until pred holds; -1 past the limit.
  int FramesUntil(const std::function<bool()>& pred, int limit = 2000) {
    // The condition is tested before a frame is run, so 0 means it already held. Callers check for
    // a result of at least 0, which turns the -1 into a failure.
    for (int i = 0; i <= limit; ++i) {
      if (pred()) return i;
      RunFrames(1);
    }
    return -1;
  }
};

TEST_F(TransitionTest, TheCanvasIsMadeOnceAndSurvivesSceneChanges) {
  TransitionController& c = Controller();
  EXPECT_EQ(c.gameObject()->name(), "Canvas - Transition(Clone)");
  // The canvas lives in the persistent scene, which is what lets it outlast the load of Main
  // below.
  EXPECT_EQ(c.gameObject()->scene(), engine::Engine::Get().scenes.PersistentScene());
  // Only the manager's handle is cleared. The object stays alive, so the next call has to look it
  // up and must not create a second one.
  Managers::UI().Transition.Reset();
  EXPECT_EQ(&Controller(), &c);  // found again, not made again
  Managers::Scene().LoadScene(SceneType::Main);
  ASSERT_TRUE(WaitForScene("Main"));
  EXPECT_EQ(Managers::UI().Transition.Get(), &c);
}

TEST_F(TransitionTest, EachKindClosesHoldsAndOpensByItself) {
  struct Case {
    TransitionType type;
    int midFrame;    // frames until the midpoint action
    int openFrame;   // frames until the opening starts
    int endFrame;    // frames until the end action
  };
  // All three figures count from the start of play. The fade reaches its midpoint after 120 frames
  // (2 seconds), holds for 12 and opens for 90, which ends it at 222. The ink closes, holds and
  // opens for 60 frames each.
  const Case cases[] = {
      {TransitionType::FadeInAndOut, 120, 132, 222},
      {TransitionType::ShrinkingCircle, 60, 72, 132},
      {TransitionType::Ink, 60, 120, 180},
      {TransitionType::Curtain, 60, 120, 180},
  };
  TransitionController& c = Controller();
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(TransitionTypeName(k.type)));
    TransitionBase* t = c.Transition(k.type);
    ASSERT_NE(t, nullptr);
    // Both start at -1, so an action that was not called cannot be mistaken for one called at
    // frame 0.
    int64_t mid = -1, end = -1;
    const int64_t start = Now();
    c.eTransitionEndPoint = [&] { end = Now() - start; };  // Play keeps the end action it finds
    Managers::UI().PlayTransition(k.type, [&] { mid = Now() - start; });
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_TRUE(t->IsRunning());
    // IsRunning turns false when the opening starts, not when the transition is over. The object
    // stays active until the end action has been called, so this flag does not tell whether the
    // screen is free.
    ASSERT_GE(FramesUntil([&] { return !t->IsRunning(); }), 0);
    EXPECT_EQ(Now() - start, k.openFrame);
    ASSERT_GE(FramesUntil([&] { return end >= 0; }), 0);
    EXPECT_EQ(mid, k.midFrame);
    EXPECT_EQ(end, k.endFrame);
    EXPECT_FALSE(t->gameObject()->activeSelf());
    // Without this reset, the end action would be called again after the next transition on the
    // same controller.
    EXPECT_FALSE(static_cast<bool>(c.eTransitionEndPoint));  // reset after the opening
  }
}

TEST_F(TransitionTest, InkCoverAndSizes) {
  TransitionController& c = Controller();
  // The midpoint action may be null: the ink closes and opens as usual without one.
  Managers::UI().PlayTransition(TransitionType::Ink, nullptr, InkSprite::Pattern_40);
  auto* ink = static_cast<Transition_Ink*>(c.Transition(TransitionType::Ink));
  EXPECT_EQ(ink->_pattern->sprite, "Ink_Pattern_40");
  EXPECT_FALSE(ink->_construction->activeSelf());
  // The hole shrinks evenly from 3000 to 0 over 60 frames, so frame 30 finds it at 1500.
  RunFrames(30);
  EXPECT_NEAR(ink->_hole->sizeDelta.x, 1500, 1e-2);  // half closed
  RunFrames(30);
  EXPECT_NEAR(ink->_hole->sizeDelta.x, 0, 1e-3);
  // While it plays, the transition's full-screen cover takes every touch.
  EXPECT_EQ(engine::ui::EventSystem::TopmostAt({10, 10}), ink->gameObject());
  // This brings the total to 180 frames, the end of the ink. The hole is back at full size and
  // touches pass again.
  RunFrames(120);
  EXPECT_NEAR(ink->_hole->sizeDelta.x, 3000, 1e-3);
  EXPECT_EQ(engine::ui::EventSystem::TopmostAt({10, 10}), nullptr);

  // Remodeling is a pattern together with an extra object. Choosing a plain pattern afterwards has
  // to switch that object off, or it would show in later transitions.
  ink->SetSprite(InkSprite::Remodeling);
  EXPECT_EQ(ink->_pattern->sprite, "Ink_Pattern_14");
  EXPECT_TRUE(ink->_construction->activeSelf());
  ink->SetSprite(InkSprite::Pattern_50);
  EXPECT_FALSE(ink->_construction->activeSelf());
  EXPECT_EQ(ink->_pattern->sprite, "Ink_Pattern_50");
}

TEST_F(TransitionTest, AnInkAroundASceneLoadStaysClosedUntilTheLoadsCallback) {
  TransitionController& c = Controller();
  auto* ink = static_cast<Transition_Ink*>(c.Transition(TransitionType::Ink));
  int middles = 0, ends = 0;
  int64_t settledAt = -1, endedAt = -1;
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::Main, InkSprite::Pattern_17,
                                             [&] { ++middles; }, [&] { ++ends; endedAt = Now(); });
  // The load callback is set as soon as the transition is requested, well before the load starts
  // at the midpoint.
  ASSERT_TRUE(static_cast<bool>(Managers::Scene().OnSceneLoaded));
  // The callback is taken out and put back inside a wrapper that notes its frame. The wrapper must
  // still call the original, since that is what lets the ink open.
  auto settle = std::move(Managers::Scene().OnSceneLoaded);
  Managers::Scene().OnSceneLoaded = [&, settle] {
    settledAt = Now();
    settle();
  };
  // Frame 60 is the ink's midpoint, where the middle action runs and the scene load begins.
  RunFrames(60);
  EXPECT_EQ(middles, 1);
  EXPECT_EQ(Managers::Scene().CurrentSceneType, SceneType::Main);  // the load has started
  ASSERT_TRUE(WaitForScene("Main"));
  // Closed through the end of the closing sequence and the whole settle time.
  int closedFrames = 0;
  // The bound of 600 frames keeps a callback that does not come from hanging the test.
  while (settledAt < 0 && closedFrames < 600) {
    ASSERT_TRUE(ink->IsRunning()) << closedFrames;
    ASSERT_TRUE(ink->gameObject()->activeSelf());
    EXPECT_NEAR(ink->_hole->sizeDelta.x, 0, 1e-3);
    RunFrames(1);
    ++closedFrames;
  }
  EXPECT_GE(closedFrames, 100);  // two seconds of settling, less the frames already run
  EXPECT_FALSE(ink->IsRunning());  // opening now
  EXPECT_TRUE(ink->gameObject()->activeSelf());
  EXPECT_EQ(ends, 0);
  ASSERT_GE(FramesUntil([&] { return ends > 0; }), 0);
  // The opening takes its usual 60 frames, counted from the callback and not from the start of
  // play.
  EXPECT_EQ(endedAt - settledAt, 60);
  EXPECT_FALSE(ink->gameObject()->activeSelf());
  EXPECT_EQ(ends, 1);

  // A later load without an end action calls nothing at its end.
  Managers::UI().PlayTransitionWithSceneLoad(TransitionType::Ink, SceneType::PlayerHouse, InkSprite::Pattern_14,
                                             nullptr, nullptr);
  ASSERT_TRUE(WaitForScene("PlayerHouse"));
  ASSERT_GE(FramesUntil([&] { return !ink->gameObject()->activeSelf(); }), 0);
  // The first load's end action must not have been kept, or this count would be 2.
  EXPECT_EQ(ends, 1);
}

TEST_F(TransitionTest, CurtainsScaleToTheCanvasAndPlayTheirAnimations) {
  // The size is set before the transition plays. 1080/1920 gives a scale of 0.5625, and the second
  // curtain has the same value negated, which mirrors it.
  engine::Screen::SetSize(1080, 1920);
  TransitionController& c = Controller();
  auto* curtain = static_cast<Transition_Curtain*>(c.Transition(TransitionType::Curtain));
  curtain->_animSpeed = 1.5f;
  Managers::UI().PlayTransition(TransitionType::Curtain, nullptr);
  EXPECT_FLOAT_EQ(curtain->_curtains[0]->transform().localScale().x, 1080.0f / 1920.0f);
  EXPECT_FLOAT_EQ(curtain->_curtains[1]->transform().localScale().x, -1080.0f / 1920.0f);
  // This single frame puts the later checks at frames 61 and 121, each just past a change of
  // animation at 60 and 120.
  RunFrames(1);
  EXPECT_EQ(curtain->CurtainTrack(0).animation, "Close");
  EXPECT_FALSE(curtain->CurtainTrack(0).loop);
  EXPECT_EQ(curtain->CurtainTrack(1).timeScale, 1.5f);
  RunFrames(60);
  EXPECT_EQ(curtain->CurtainTrack(0).animation, "Idle");
  EXPECT_TRUE(curtain->CurtainTrack(1).loop);
  RunFrames(60);
  EXPECT_EQ(curtain->CurtainTrack(1).animation, "Open");
}

TEST_F(TransitionTest, AnUnknownKindPlaysNothing) {
  bool mid = false;
  Controller().Play("Spiral", [&] { mid = true; }, InkSprite::Pattern_14);
  // 200 frames is longer than the latest midpoint in the timing table, 120, so the action was
  // dropped and not merely late. Work placed in a midpoint action does not run for an unknown
  // name.
  RunFrames(200);
  EXPECT_FALSE(mid);
  EXPECT_TRUE(LogContains("[Transition] Unknown transition : Spiral"));
}

}  // namespace
