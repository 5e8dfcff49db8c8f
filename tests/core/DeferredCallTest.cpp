// Delayed calls and frame skips on the hidden host, exact to the frame at 60 frames per second.
#include <gtest/gtest.h>

#include "core/DeferredCallHelper.h"
#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "state/GameManager.h"
#include "support/GameFixture.h"

namespace {

using testing_support::GameTest;
using DeferredCallTest = GameTest;

TEST_F(DeferredCallTest, SkipFrameTiming) {
  struct Case {
    int skip;
    int64_t callbackFrame;  // frames after scheduling
    int64_t clearFrame;
  };
  const Case cases[] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {-3, 0, 1}};
  for (const Case& c : cases) {
    const int64_t start = engine::Time::frameCount();
    int64_t calledAt = -1;
    DeferredCallHelper::SkipFrame([&] { calledAt = engine::Time::frameCount() - start; }, c.skip);
    EXPECT_TRUE(DeferredCallHelper::IsDelaying());
    RunUntil([&] { return !DeferredCallHelper::IsDelaying(); }, 1);
    EXPECT_EQ(calledAt, c.callbackFrame) << c.skip;
    EXPECT_EQ(engine::Time::frameCount() - start, c.clearFrame) << c.skip;
  }
}

TEST_F(DeferredCallTest, DelayCallBackTimingAndSharedFlags) {
  auto* block = engine::GameObject::FindGlobal("Touch Block");
  EXPECT_EQ(block, nullptr);  // inactive until a block is up

  const int64_t start = engine::Time::frameCount();
  int64_t first = -1, second = -1;
  DeferredCallHelper::DelayCallBack(0.05f, [&] { first = engine::Time::frameCount() - start; }, true);
  DeferredCallHelper::DelayCallBack(0.1f, [&] { second = engine::Time::frameCount() - start; }, true);
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  ASSERT_NE(engine::GameObject::FindGlobal("Touch Block"), nullptr);

  RunFrames(3);
  EXPECT_EQ(first, 3);
  // The first to finish lifts the block for both.
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_EQ(engine::GameObject::FindGlobal("Touch Block"), nullptr);
  RunFrames(1);
  // The shared flag turns false when the first ends, although the second still waits.
  EXPECT_FALSE(DeferredCallHelper::IsDelaying());
  RunFrames(2);
  EXPECT_EQ(second, 6);

  // A zero delay runs in the next routine phase.
  const int64_t zeroStart = engine::Time::frameCount();
  int64_t zero = -1;
  DeferredCallHelper::DelayCallBack(0, [&] { zero = engine::Time::frameCount() - zeroStart; });
  RunFrames(1);
  EXPECT_EQ(zero, 1);
}

TEST_F(DeferredCallTest, AFailingCallbackStillLiftsTheBlockAndTheFlag) {
  DeferredCallHelper::DelayCallBack(0.05f, [] { throw std::runtime_error("callback failed"); }, true);
  RunFrames(4);
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_FALSE(DeferredCallHelper::IsDelaying());
  EXPECT_TRUE(LogContains("callback failed"));
}

TEST_F(DeferredCallTest, RoutinesSurviveSceneChanges) {
  bool done = false;
  DeferredCallHelper::DelayCallBack(2.0f, [&] { done = true; });
  engine::Engine::Get().scenes.LoadScene("Main");
  RunFor(2.1);
  EXPECT_TRUE(done);
}

}  // namespace
