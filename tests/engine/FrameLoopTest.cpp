// The frame loop: pass order, fixed steps, time scale and the delta clamp.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <ostream>

#include "CallProbe.h"
#include "engine/host/Engine.h"
#include "engine/routine/Scheduler.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Time;
using enginetest::CallLog;
using enginetest::MakeProbed;
using enginetest::Probe;
using Strings = std::vector<std::string>;
using testing_support::WithDelta;

namespace {

class FrameLoop : public testing_support::EngineTest {
 protected:
  // The routines below keep this object's address across frames, so it must outlive them. Each
  // test gets a new fixture and so an empty log.
  CallLog log;
};

// Waits before its first note, so starting it logs nothing. The text is taken by value because the
// coroutine outlives the call; a reference to a temporary would dangle after the first suspension.
engine::Routine NoteEveryFrame(CallLog* log, std::string text) {
  for (;;) {
    co_await engine::NextFrame();
    log->Note(text);
  }
}

engine::Routine NoteAfter(CallLog* log, engine::WaitSeconds wait, std::string text) {
  co_await wait;
  log->Note(text);
}

// Differs from NoteAfter only in the awaited type, which picks the clock: this wait keeps running
// while the time scale is zero.
engine::Routine NoteAfterRealtime(CallLog* log, engine::WaitRealtime wait, std::string text) {
  co_await wait;
  log->Note(text);
}

TEST_F(FrameLoop, PassesRunFixedThenUpdateThenRoutinesThenLateUpdateThenDestruction) {
  // The default host runs 1/60 s frames, and its first frame is too short for a fixed step. A
  // delta of 0.02 s equals the step, so each frame runs exactly one.
  StopHost();
  StartHost(WithDelta(0.02));
  auto* p = MakeProbed(log, "P");
  auto* victim = MakeProbed(log, "Victim");
  engine().AddFrameHook([this] { log.Note("Hook"); });
  p->StartRoutine(NoteEveryFrame(&log, "Routine"));
  // P was created first and updates first, so Victim is already marked when its turn comes in
  // frame 2. It gets neither Update nor LateUpdate, yet OnDisable and OnDestroy wait until the
  // other passes are done.
  p->On("Update", [victim](Probe&) {
    if (Time::frameCount() == 2) engine::Destroy(victim->gameObject());
  });
  RunFrames(2);
  EXPECT_EQ(log.InFrame(1), (Strings{"P.Start", "Victim.Start", "P.FixedUpdate", "Victim.FixedUpdate", "Hook",
                                     "P.Update", "Victim.Update", "Routine", "P.LateUpdate", "Victim.LateUpdate"}));
  EXPECT_EQ(log.InFrame(2), (Strings{"P.FixedUpdate", "Victim.FixedUpdate", "Hook", "P.Update", "Routine",
                                     "P.LateUpdate", "Victim.OnDisable", "Victim.OnDestroy"}));
}

// Four frames run in all, but only the two before the removal may count.
TEST_F(FrameLoop, RemovedFrameHookStopsRunning) {
  int calls = 0;
  const int id = engine().AddFrameHook([&] { ++calls; });
  RunFrames(2);
  engine().RemoveFrameHook(id);
  RunFrames(2);
  EXPECT_EQ(calls, 2);
}

// fixedSteps is the total over the whole run, not per frame.
struct FixedCase {
  double frameDelta;
  int64_t frames;
  int64_t fixedSteps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FixedCase; otherwise failures show raw bytes.
void PrintTo(const FixedCase& c, std::ostream* out) {
  *out << fmt::format("{} frames of {} s: {} fixed steps", c.frames, c.frameDelta, c.fixedSteps);
}

class FixedSteps : public FrameLoop, public ::testing::WithParamInterface<FixedCase> {};

// The time left over after a step must carry into the next frame. With 0.03 s frames the first
// runs one step and keeps 0.01 s; the second then has 0.04 s and runs two, making 3.
TEST_P(FixedSteps, CountFollowsTheAccumulatedDelta) {
  const FixedCase fc = GetParam();
  StopHost();
  StartHost(WithDelta(fc.frameDelta));
  int64_t fixedCalls = 0;
  float fixedDelta = 0;
  auto* p = MakeProbed(log, "P");
  p->On("FixedUpdate", [&](Probe&) {
    ++fixedCalls;
    fixedDelta = Time::deltaTime();
  });
  RunFrames(fc.frames);
  // The engine's own counter and the callbacks received are checked separately, so a step counted
  // but not run would show.
  EXPECT_EQ(Time::fixedStepCount(), fc.fixedSteps);
  EXPECT_EQ(fixedCalls, fc.fixedSteps);
  // A row with no steps never calls the probe, leaving fixedDelta at 0.
  if (fc.fixedSteps > 0) {
    EXPECT_FLOAT_EQ(fixedDelta, 0.02f) << "deltaTime inside a fixed step is the step";
  }
  EXPECT_NEAR(engine().time.fixedTime, 0.02 * static_cast<double>(fc.fixedSteps), 1e-6);
}

// The long rows expose accumulated rounding: 600000 frames of 1/60 s make 10,000 s, or 500000
// steps, and a single lost step fails the row.
INSTANTIATE_TEST_SUITE_P(Deltas, FixedSteps,
                         ::testing::Values(FixedCase{1.0 / 60.0, 60, 50},      // odd delta
                                           FixedCase{1.0 / 60.0, 1, 0},        // not a whole step yet
                                           FixedCase{1.0 / 60.0, 6, 5},        //
                                           FixedCase{0.03, 1, 1},              //
                                           FixedCase{0.03, 2, 3},              // 0.06 s
                                           FixedCase{0.02, 100000, 100000},    // exact, long run
                                           FixedCase{0.01, 200001, 100000},    // exact halves
                                           FixedCase{0.04, 50000, 100000},     // two a frame
                                           FixedCase{0.005, 400000, 100000},   // quarters
                                           FixedCase{1.0 / 30.0, 30000, 50000},
                                           FixedCase{1.0 / 60.0, 600000, 500000}));

// Frames last 1/60 s, so a 0.05 s wait takes three. Started after frame 10, the realtime wait ends
// in frame 13. The scaled one makes no progress through the 30 frozen frames and ends in frame 43,
// three frames after the scale returns to 1.
TEST_F(FrameLoop, TimeScaleZeroFreezesScaledTimeButNotRealtime) {
  auto* p = MakeProbed(log, "P");
  RunFrames(10);
  const double time = engine().time.time;
  const int64_t steps = Time::fixedStepCount();

  Time::SetTimeScale(0);
  p->StartRoutine(NoteAfter(&log, engine::WaitSeconds{0.05}, "scaled"));
  p->StartRoutine(NoteAfterRealtime(&log, engine::WaitRealtime{0.05}, "realtime"));
  RunFrames(30);
  // Exact comparison is right here, because frozen time must not change at all.
  EXPECT_EQ(engine().time.time, time);
  EXPECT_EQ(Time::fixedStepCount(), steps);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 40.0 / 60.0, 1e-9);
  EXPECT_EQ(log.FirstFrame("realtime", ""), 13);
  EXPECT_EQ(log.FirstFrame("scaled", ""), -1);
  EXPECT_EQ(log.Count("P", "Update"), 40) << "frames still run";

  Time::SetTimeScale(1);
  RunFrames(3);
  EXPECT_EQ(log.FirstFrame("scaled", ""), 43);
  EXPECT_GT(Time::fixedStepCount(), steps);
}

struct ScaleCase {
  float scale;
  int64_t fixedStepsIn60Frames;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << fmt::format("time scale {}", c.scale); }

class TimeScale : public FrameLoop, public ::testing::WithParamInterface<ScaleCase> {};

// Sixty frames make one real second, so scaled time ends equal to the scale itself. At 0.5 that is
// 0.5 s, or 25 steps of 0.02 s.
TEST_P(TimeScale, ScalesTimeAndFixedSteps) {
  Time::SetTimeScale(GetParam().scale);
  RunFrames(60);
  EXPECT_EQ(Time::fixedStepCount(), GetParam().fixedStepsIn60Frames);
  EXPECT_NEAR(Time::timeAsDouble(), GetParam().scale, 1e-9);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScale,
                         ::testing::Values(ScaleCase{1, 50}, ScaleCase{2, 100}, ScaleCase{0.5f, 25},
                                           ScaleCase{0, 0}));

// The scale also reads back as 0, so callers never see the negative value they set.
TEST_F(FrameLoop, NegativeTimeScaleIsTakenAsZero) {
  Time::SetTimeScale(-1);
  RunFrames(10);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(Time::timeAsDouble(), 0.0);
}

// Only scaled time is clamped; unscaled time keeps the full second. The 16 steps of the first
// frame use 0.32 s and the rest carries over, so three frames give 50 steps, not 48.
TEST_F(FrameLoop, MaximumDeltaTimeClampsALongFrame) {
  StopHost();
  StartHost(WithDelta(1.0));  // a one-second hitch every frame
  RunFrames(1);
  EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
  EXPECT_EQ(Time::fixedStepCount(), 16) << "a third of a second holds 16 whole steps";
  RunFrames(2);
  EXPECT_NEAR(Time::timeAsDouble(), 1.0, 1e-9);
  EXPECT_NEAR(Time::unscaledTimeAsDouble(), 3.0, 1e-9);
  EXPECT_EQ(Time::fixedStepCount(), 50);

  // A new limit applies from the next frame: 0.1 s adds five steps to the 50.
  engine().time.maximumDeltaTime = 0.1;
  RunFrames(1);
  EXPECT_NEAR(Time::deltaTime(), 0.1, 1e-6);
  EXPECT_EQ(Time::fixedStepCount(), 55);
}

// RunUntil stops at the frame that satisfies the condition, here 70, well inside its 60-frame
// allowance. When the condition never holds it uses up its time, 0.5 s or 30 frames, and returns
// false at frame 100.
TEST_F(FrameLoop, RunForAndRunUntilCountSimulatedFrames) {
  RunFor(1.0);
  EXPECT_EQ(Time::frameCount(), 60);
  int64_t seen = 0;
  EXPECT_TRUE(RunUntil([&] { return (seen = Time::frameCount()) >= 70; }, 1.0));
  EXPECT_EQ(seen, 70);
  EXPECT_FALSE(RunUntil([] { return false; }, 0.5));
  EXPECT_EQ(Time::frameCount(), 100);
  EXPECT_TRUE(RunUntil([] { return true; }, 0)) << "checked before any frame";
  EXPECT_EQ(Time::frameCount(), 100);
}

// Quitting before the first frame means that not even one of the five requested frames runs.
TEST_F(FrameLoop, QuitStopsTheFrames) {
  host().Quit();
  RunFrames(5);
  EXPECT_TRUE(host().quit());
  EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
