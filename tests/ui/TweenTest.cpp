// Tween timing: completion frames, delays, loops, time scale, speed, sequences and control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
namespace tw = engine::tween;
using testing_support::EngineTest;

// Tweens are created on one scene object, frames are stepped, and the object's transform and the
// callback counters are compared with values worked out by hand. Unless a test changes the frame
// delta, a frame is 1/60 s, so 0.25 s is 15 frames and 1 s is 60. A tween first advances in the
// frame after its creation, which is why a count of frames run equals its duration in frames.
// SetUp supplies the object named Box at the origin, and FramesUntil turns a condition into a
// frame count. Tests that reuse the object reset its position, since tweens start from the value
// they find.
class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LoadSceneText(R"({"name": "TestScene", "objects": [{"name": "Box"}]})");
    RunFrames(1);
    box = GameObject::FindGlobal("Box");
    ASSERT_NE(box, nullptr);
  }
  // Frames until pred holds, counted from now (0 when it already holds); -1 past the limit.
  int FramesUntil(const std::function<bool()>& pred, int limit = 1000) {
    // The condition is tested before a frame is run, so a result of n means that exactly n frames
    // were needed.
    for (int i = 0; i <= limit; ++i) {
      if (pred()) return i;
      RunFrames(1);
    }
    return -1;
  }
  GameObject* box = nullptr;
};

// One row of the timing table. The duration is a speed in units per second when speedBased is set,
// and completeFrame counts real frames whatever the time scale.
struct TimingCase {
  const char* name;
  float duration;
  float delay;
  int loops;
  tw::LoopType loopType;
  float timeScale;
  bool unscaled;
  bool speedBased;
  int completeFrame;   // frames after creation
  int stepCompletes;   // OnStepComplete calls
  float endX;          // where the value ends
};

// The expected frame is (delay + duration x loops) x 60, divided by the time scale unless the
// tween is unscaled. Three loops of 0.25 s give 45, and 1 s at half scale gives 120. In the
// speed-based row 10 units at 5 a second take 2 s, again 120.
TEST_F(TweenTest, CompletesOnTheFrameItsTimeIsUp) {
  const TimingCase cases[] = {
      {"one second", 1.0f, 0, 1, tw::LoopType::Restart, 1, false, false, 60, 1, 10},
      {"half a second after a half-second delay", 0.5f, 0.5f, 1, tw::LoopType::Restart, 1, false, false, 60, 1, 10},
      {"zero duration completes at the first step", 0.0f, 0, 1, tw::LoopType::Restart, 1, false, false, 1, 1, 10},
      {"three restart loops", 0.25f, 0, 3, tw::LoopType::Restart, 1, false, false, 45, 3, 10},
      {"two yoyo loops end at the start", 0.5f, 0, 2, tw::LoopType::Yoyo, 1, false, false, 60, 2, 0},
      {"three yoyo loops end at the end", 0.5f, 0, 3, tw::LoopType::Yoyo, 1, false, false, 90, 3, 10},
      {"half time scale doubles it", 1.0f, 0, 1, tw::LoopType::Restart, 0.5f, false, false, 120, 1, 10},
      {"unscaled ignores the time scale", 1.0f, 0, 1, tw::LoopType::Restart, 0.5f, true, false, 60, 1, 10},
      {"speed based: 10 units at 5 per second", 5.0f, 0, 1, tw::LoopType::Restart, 1, false, true, 120, 1, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The start has to be 0 in each row: the speed-based one gets its time from the distance, and
    // the even yoyo loop is expected to end where it began.
    box->transform().SetLocalPosition({0, 0, 0});
    engine::Time::SetTimeScale(c.timeScale);
    int completes = 0, steps = 0, starts = 0;
    auto t = tw::LocalMoveX(box->transform(), 10, c.duration)
                 ->SetEase(tw::Ease::Linear)
                 ->SetDelay(c.delay)
                 ->SetLoops(c.loops, c.loopType)
                 ->SetUpdate(c.unscaled)
                 ->SetSpeedBased(c.speedBased)
                 ->OnStart([&] { ++starts; })
                 ->OnStepComplete([&] { ++steps; })
                 ->OnComplete([&] { ++completes; });
    EXPECT_EQ(FramesUntil([&] { return completes > 0; }), c.completeFrame);
    // The start and completion callbacks run once however many loops there are; the step callback
    // runs once per loop, the last one included.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(steps, c.stepCompletes);
    EXPECT_NEAR(box->transform().localPosition().x, c.endX, 1e-4);
    EXPECT_FALSE(t->IsActive());  // killed once complete
    // Restored so the next row's frame count doesn't depend on this one's scale.
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(TweenTest, NeverAdvancesInTheFrameItIsCreated) {
  // A tween made inside a frame (after the tween step ran) still waits for the next frame.
  struct Maker : engine::Component {
    GameObject* target = nullptr;
    tw::TweenPtr made;
    bool done = false;
    void Update() override {
      // The guard makes one tween in the first Update; without it each frame would make another.
      if (!made) made = tw::LocalMoveX(target->transform(), 6, 0.1f)->SetEase(tw::Ease::Linear)->OnComplete([this] { done = true; });
    }
  };
  auto* m = box->AddComponent<Maker>();
  m->target = box;
  RunFrames(1);  // made during this frame's Update
  ASSERT_TRUE(m->made);
  EXPECT_EQ(box->transform().localPosition().x, 0);
  // 0.1 s is 6 frames, counted from the frame after the creation. Had the tween advanced in the
  // frame that made it, this would be 5.
  EXPECT_EQ(FramesUntil([&] { return m->done; }), 6);
}

TEST_F(TweenTest, ARestartFromAnotherTweensCallbackStartsNextFrame) {
  // Whichever of the two the host steps first, the restarted tween begins a frame later.
  for (bool keptFirst : {true, false}) {
    SCOPED_TRACE(keptFirst ? "kept tween made first" : "kept tween made second");
    // The kept tween of the first round is not killed on completion, so it has to be cleared
    // before the second round moves the same object.
    tw::KillAll();
    int64_t restartedAt = -1, doneAt = -1;
    tw::TweenPtr kept, trigger;
    auto makeKept = [&] {
      // Built paused, so it stands still until the trigger restarts it.
      kept = tw::LocalMoveX(box->transform(), 1, 0.25f)->SetAutoKill(false)->Pause()->OnComplete([&] {
        doneAt = engine::Time::frameCount();
      });
    };
    auto makeTrigger = [&] {
      trigger = tw::DelayedCall(0.1f, [&] {
        restartedAt = engine::Time::frameCount();
        kept->Restart();
      });
    };
    if (keptFirst) {
      makeKept();
      makeTrigger();
    } else {
      makeTrigger();
      makeKept();
    }
    // FramesUntil gives -1 when the limit passes, so this fails if the restarted tween never
    // completes.
    ASSERT_GE(FramesUntil([&] { return doneAt >= 0; }), 0);
    // 0.25 s is 15 frames from the restart in either order; advancing in the restart frame itself
    // would make it 14.
    EXPECT_EQ(doneAt - restartedAt, 15);
  }
}

TEST_F(TweenTest, ValuesFollowTheEase) {
  tw::LocalMoveX(box->transform(), 10, 1)->SetEase(tw::Ease::Linear);
  RunFrames(30);
  EXPECT_NEAR(box->transform().localPosition().x, 5, 1e-3);
  box->transform().SetLocalPosition({0, 0, 0});
  // A plain kill leaves the object where it is, and stops the old tween from writing x alongside
  // the new one.
  tw::Kill(box);
  tw::LocalMoveX(box->transform(), 10, 1)->SetEase(tw::Ease::InQuad);
  RunFrames(30);
  // Half way in time, InQuad gives 0.5 x 0.5 = 0.25 of the distance, so 2.5 of 10.
  EXPECT_NEAR(box->transform().localPosition().x, 2.5, 1e-3);
  // A custom curve: straight up to 1 in the first half, then flat.
  tw::Kill(box);
  box->transform().SetLocalPosition({0, 0, 0});
  // A key holds time, value, incoming slope and outgoing slope. A slope of 2 over the first 0.5 s
  // climbs to 1, and the zero slopes after it keep the curve there.
  tw::LocalMoveX(box->transform(), 10, 1)->SetEase(tw::AnimationCurve({{0, 0, 0, 2}, {0.5f, 1, 2, 0}, {1, 1, 0, 0}}));
  // Frame 45 is at 0.75 of the time, on the flat part, so the object has already reached 10
  // although the tween is still running.
  RunFrames(45);
  EXPECT_NEAR(box->transform().localPosition().x, 10, 1e-3);
}

// Covers the names as well as the curves: each name must resolve to an ease whose ends are 0 and
// 1, and an unknown name must be refused.
TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
  const char* names[] = {"Linear",     "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",
                         "InOutQuad",  "InCubic",    "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",
                         "InOutQuart", "InQuint",    "OutQuint",     "InOutQuint", "InExpo",    "OutExpo",
                         "InOutExpo",  "InCirc",     "OutCirc",      "InOutCirc",  "InElastic", "OutElastic",
                         "InOutElastic", "InBack",   "OutBack",      "InOutBack",  "InBounce",  "OutBounce",
                         "InOutBounce"};
  for (const char* n : names) {
    SCOPED_TRACE(n);
    tw::Ease e;
    ASSERT_TRUE(tw::EaseFromName(n, e));
    EXPECT_NEAR(tw::Evaluate(e, 0), 0, 1e-3);
    EXPECT_NEAR(tw::Evaluate(e, 1), 1, 1e-3);
  }
  tw::Ease e;
  EXPECT_FALSE(tw::EaseFromName("Wobble", e));
  struct Mid {
    tw::Ease ease;
    float t, value;
  };
  // The ends alone would not tell the eases apart, so a few are pinned at points easy to work out:
  // OutQuad at 0.5 is 1 - 0.25 = 0.75, InOutCubic at 0.25 is 4 x 0.25 cubed = 0.0625, and OutSine
  // at a third is the sine of 30 degrees. OutBounce first touches 1 at 1 / 2.75.
  const Mid mids[] = {
      {tw::Ease::InQuad, 0.5f, 0.25f},   {tw::Ease::OutQuad, 0.5f, 0.75f}, {tw::Ease::InOutCubic, 0.25f, 0.0625f},
      {tw::Ease::OutSine, 1.0f / 3, 0.5f}, {tw::Ease::OutBounce, 1 / 2.75f, 1},
  };
  for (const auto& m : mids) EXPECT_NEAR(tw::Evaluate(m.ease, m.t), m.value, 1e-5);
  // Back goes below the start, Elastic above the end.
  EXPECT_LT(tw::Evaluate(tw::Ease::InBack, 0.3f), 0);
  EXPECT_GT(tw::Evaluate(tw::Ease::OutBack, 0.7f), 1);
  EXPECT_GT(tw::Evaluate(tw::Ease::OutElastic, 0.1f), 1);
  // Curves: Hermite between keys, flat outside.
  const tw::AnimationCurve line = tw::AnimationCurve::Linear(0, 0, 2, 4);
  // The line from (0, 0) to (2, 4) rises 2 per unit of time, so 0.5 gives 1; times outside the
  // keys get the value of the nearest one.
  EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-5);
  EXPECT_EQ(line.Evaluate(3), 4);
  EXPECT_EQ(line.Evaluate(-1), 0);
  EXPECT_NEAR(tw::AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.5f), 0.5f, 1e-5);
}

TEST_F(TweenTest, RotateAndWorldMoveUnderAParent) {
  GameObject* child = GameObject::Create("Child", box);
  // The parent is moved and turned so that local and world values differ; a world target written
  // as a local position would put the child somewhere else.
  box->transform().SetLocalPosition({10, 0, 0});
  box->transform().SetLocalEulerAngles({0, 0, 30});
  tw::Move(child->transform(), {12, 5, 0}, 0.5f);
  tw::Rotate(child->transform(), {0, 0, 90}, 0.5f);
  // From 30 to -330 is a full turn backwards. The start and end orientations are the same, so the
  // angles have to be kept as numbers for the tween to turn at all.
  tw::LocalRotate(box->transform(), {0, 0, -330}, 0.5f);
  RunFrames(30);
  EXPECT_EQ(child->transform().position(), Vector3(12, 5, 0));
  EXPECT_EQ(box->transform().localEulerAngles(), Vector3(0, 0, -330));  // no wrapping
}

TEST_F(TweenTest, StartValuesAreReadWhenTheTweenFirstAdvances) {
  auto first = tw::LocalMoveX(box->transform(), 4, 0.5f)->SetEase(tw::Ease::Linear);
  // Both tweens drive x. The delay makes the second begin as the first ends, and it must pick up
  // the 4 left there, not the 0 present when it was created.
  auto second = tw::LocalMoveX(box->transform(), 8, 0.5f)->SetEase(tw::Ease::Linear)->SetDelay(0.5f);
  RunFrames(30);
  EXPECT_NEAR(box->transform().localPosition().x, 4, 1e-4);
  // Half of the second tween: 4 + (8 - 4) / 2 = 6. With a start taken at creation it would be 4.
  RunFrames(15);
  EXPECT_NEAR(box->transform().localPosition().x, 6, 1e-3);  // from 4, not from 0
  RunFrames(15);
  EXPECT_NEAR(box->transform().localPosition().x, 8, 1e-4);
}

TEST_F(TweenTest, ControlPauseRestartRewindKillComplete) {
  int completes = 0, kills = 0;
  auto t = tw::LocalMoveX(box->transform(), 10, 1)
               ->SetEase(tw::Ease::Linear)
               ->SetAutoKill(false)
               ->OnComplete([&] { ++completes; })
               ->OnKill([&] { ++kills; });
  RunFrames(30);
  t->Pause();
  EXPECT_FALSE(t->IsPlaying());
  // A paused tween uses up no time: after these 30 frames it still stands half way, and needs just
  // the remaining 30 once played.
  RunFrames(30);
  EXPECT_NEAR(box->transform().localPosition().x, 5, 1e-3);
  t->Play();
  RunFrames(30);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(t->IsActive());  // kept after finishing
  EXPECT_FALSE(t->IsPlaying());
  t->Restart();
  EXPECT_NEAR(box->transform().localPosition().x, 0, 1e-6);  // start shown at once
  EXPECT_TRUE(t->IsPlaying());
  // A restart runs the full duration again, and the completion callback fires again with it.
  EXPECT_EQ(FramesUntil([&] { return completes == 2; }), 60);
  t->Rewind();
  EXPECT_NEAR(box->transform().localPosition().x, 0, 1e-6);
  RunFrames(10);
  EXPECT_NEAR(box->transform().localPosition().x, 0, 1e-6);  // paused
  // Complete works from the rewound, paused state: it jumps to the end value and runs the callback
  // without a frame being stepped.
  t->Complete();
  EXPECT_EQ(completes, 3);
  EXPECT_NEAR(box->transform().localPosition().x, 10, 1e-6);
  t->Restart();
  RunFrames(12);
  // Killed part of the way through, the tween runs its kill callback but not its completion
  // callback, and leaves the object at the value last written.
  t->Kill();  // without completing
  EXPECT_EQ(completes, 3);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(t->IsActive());
  const float at = box->transform().localPosition().x;
  RunFrames(60);
  EXPECT_EQ(box->transform().localPosition().x, at);
  t->Restart();  // a killed tween stays dead
  EXPECT_FALSE(t->IsPlaying());
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  int completes = 0;
  auto t = tw::LocalMoveX(box->transform(), 10, 1)->OnComplete([&] { ++completes; });
  RunFrames(5);
  // The result is the number of tweens killed for that object. The flag makes them finish first,
  // with end value and callback, instead of stopping where they are.
  EXPECT_EQ(tw::Kill(box, true), 1);
  EXPECT_EQ(completes, 1);
  EXPECT_NEAR(box->transform().localPosition().x, 10, 1e-6);
  EXPECT_EQ(tw::ActiveCount(), 0);
}

TEST_F(TweenTest, InfiniteLoopsNeverComplete) {
  int completes = 0, steps = 0;
  auto t = tw::LocalMoveX(box->transform(), 10, 0.5f)
               ->SetLoops(-1, tw::LoopType::Yoyo)
               ->OnStepComplete([&] { ++steps; })
               ->OnComplete([&] { ++completes; });
  // 300 frames are 5 s, or ten loops of 0.5 s; each one reports a step, but none is the last.
  RunFrames(300);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(steps, 10);
  EXPECT_TRUE(t->IsPlaying());
  t->Complete();  // nothing to complete
  EXPECT_TRUE(t->IsPlaying());
}

TEST_F(TweenTest, DiesWithItsTarget) {
  int completes = 0, kills = 0;
  auto t = tw::LocalMoveX(box->transform(), 10, 1)->OnComplete([&] { ++completes; })->OnKill([&] { ++kills; });
  RunFrames(10);
  // Losing the target ends the tween through its kill callback. Completion is not reported, as the
  // end value was never reached.
  engine::Destroy(box);
  RunFrames(2);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
}

TEST_F(TweenTest, DelayedCallsScaledAndUnscaled) {
  engine::Time::SetTimeScale(0.5f);
  int unscaled = 0, scaled = 0;
  tw::DelayedCall(0.5f, [&] { ++unscaled; });
  // The last argument chooses the clock: false follows the time scale, while the call above, with
  // the default, ignores it.
  tw::DelayedCall(0.5f, [&] { ++scaled; }, false);
  EXPECT_EQ(FramesUntil([&] { return unscaled > 0; }), 30);
  EXPECT_EQ(scaled, 0);
  // Counted from frame 30: at half scale 0.5 s takes 60 frames, so 30 are left.
  EXPECT_EQ(FramesUntil([&] { return scaled > 0; }), 30);
  EXPECT_EQ(unscaled, 1);
  engine::Time::SetTimeScale(1);
}

TEST_F(TweenTest, SequencePlacesItemsOnOneTimeline) {
  std::vector<std::string> log;
  auto frameNow = [] { return engine::Time::frameCount(); };
  const int64_t start = frameNow();
  // Frames are logged relative to the start, so the expected text doesn't depend on how many
  // frames ran before.
  auto note = [&](const char* what) { log.push_back(std::string(what) + "@" + std::to_string(frameNow() - start)); };
  auto seq = tw::MakeSequence();
  // Append puts an item at the current end and Join at the start of the item before it, so the
  // move runs from 0 to 0.5 s and the scale from 0 to 0.25 s. The interval pushes the end to 1 s,
  // where the callback and then the last move go. InsertCallback takes an absolute time and does
  // not shift the others.
  seq->Append(tw::LocalMoveX(box->transform(), 10, 0.5f)->SetEase(tw::Ease::Linear)->OnComplete([&] { note("move"); }));
  seq->Join(tw::Scale(box->transform(), 2, 0.25f)->OnComplete([&] { note("scale"); }));
  seq->AppendInterval(0.5f);
  seq->InsertCallback(0.25f, [&] { note("quarter"); });
  seq->AppendCallback([&] { note("end"); });
  seq->Append(tw::LocalMoveY(box->transform(), 3, 0.25f)->OnComplete([&] { note("up"); }));
  seq->OnComplete([&] { note("done"); });
  EXPECT_NEAR(seq->Duration(), 1.25, 1e-9);
  // The timeline ends at frame 75 (1.25 s); the extra frame would show up a callback that ran
  // twice or late.
  RunFrames(76);
  const std::vector<std::string> expected{"scale@15", "quarter@15", "move@30", "end@60", "up@75", "done@75"};
  EXPECT_EQ(log, expected);
  EXPECT_NEAR(box->transform().localPosition().x, 10, 1e-5);
  EXPECT_NEAR(box->transform().localPosition().y, 3, 1e-5);
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, AnEmptyCallbackKeepsItsPlaceAndDoesNothing) {
  std::vector<std::string> log;
  auto seq = tw::MakeSequence();
  seq->Append(tw::LocalMoveX(box->transform(), 1, 0.25f));
  seq->AppendCallback(std::function<void()>{});
  seq->InsertCallback(0.5f, nullptr);
  seq->OnComplete([&] { log.push_back("done"); });
  // The move ends at 0.25 s, so the total of 0.5 s comes from the inserted callback: even an empty
  // one stretches the timeline to its time.
  EXPECT_NEAR(seq->Duration(), 0.5, 1e-9);
  RunFrames(40);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(TweenTest, ALongFrameStillPlaysEveryItemInOrder) {
  host().SetFrameDelta(0.3);
  std::vector<std::string> log;
  auto seq = tw::MakeSequence();
  seq->Append(tw::LocalMoveX(box->transform(), 1, 0.1f)->OnComplete([&] { log.push_back("m1"); }));
  seq->Append(tw::LocalMoveX(box->transform(), 5, 0.1f)->OnComplete([&] { log.push_back("m2"); }));
  // The callbacks are inserted out of time order, b before a, to show that a step plays items by
  // their place on the timeline: 0.05, 0.1, 0.15, 0.2 s.
  seq->InsertCallback(0.15f, [&] { log.push_back("b"); });
  seq->InsertCallback(0.05f, [&] { log.push_back("a"); });
  RunFrames(1);  // one step of 0.3 s over the whole timeline
  EXPECT_EQ(log, (std::vector<std::string>{"a", "m1", "b", "m2"}));
  // The second move must have run after the first within the same step, as 5 is its end value.
  EXPECT_NEAR(box->transform().localPosition().x, 5, 1e-5);
}

TEST_F(TweenTest, KeptSequenceRestartsAndRewinds) {
  int quarter = 0, completes = 0;
  auto seq = tw::MakeSequence();
  seq->Append(tw::LocalMoveX(box->transform(), 10, 0.5f)->SetEase(tw::Ease::Linear));
  seq->InsertCallback(0.25f, [&] { ++quarter; });
  seq->SetAutoKill(false);
  seq->OnComplete([&] { ++completes; });
  seq->Pause();
  RunFrames(60);
  EXPECT_EQ(completes, 0);  // built paused
  // Restart also sets a sequence going that was paused before its first step, and it takes the
  // full 30 frames.
  seq->Restart();
  EXPECT_EQ(FramesUntil([&] { return completes == 1; }), 30);
  EXPECT_EQ(quarter, 1);
  seq->Restart();
  EXPECT_NEAR(box->transform().localPosition().x, 0, 1e-6);
  EXPECT_EQ(FramesUntil([&] { return completes == 2; }), 30);
  // The callback at 0.25 s is armed again by the restart, so it has run once per pass.
  EXPECT_EQ(quarter, 2);
  seq->Rewind();
  EXPECT_NEAR(box->transform().localPosition().x, 0, 1e-6);
  EXPECT_FALSE(seq->IsPlaying());
  seq->Kill();
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, SequenceLoopsRestartTheirChildren) {
  int steps = 0, callbacks = 0;
  auto seq = tw::MakeSequence();
  seq->Append(tw::LocalMoveX(box->transform(), 2, 0.25f)->SetEase(tw::Ease::Linear));
  seq->InsertCallback(0.1f, [&] { ++callbacks; });
  seq->SetLoops(3);
  seq->OnStepComplete([&] { ++steps; });
  // Two whole loops of 15 frames and 7 frames of the third. The callback sits 6 frames into a
  // loop, so the third loop has just passed it while only two loop ends have been counted.
  RunFrames(15 + 15 + 7);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(callbacks, 3);
  // The child starts from 0 again in each loop: 7 of 15 frames towards 2 is about 0.93.
  EXPECT_NEAR(box->transform().localPosition().x, 2 * 7 / 15.0f, 1e-3);
}

TEST_F(TweenTest, PunchShakeAndJumpReturnOrArrive) {
  const Vector3 home{1, 2, 0};
  box->transform().SetLocalPosition(home);
  box->transform().SetLocalScale({1, 1, 1});
  tw::PunchScale(box->transform(), {0.3f, 0.3f, 0}, 0.5f, 6, 0.5f);
  // Part way in, the scale must be off its resting value; the 22 frames after this complete the
  // 0.5 s, by which time it must be back exactly.
  RunFrames(8);
  EXPECT_NE(box->transform().localScale().x, 1.0f);
  RunFrames(22);
  EXPECT_EQ(box->transform().localScale(), Vector3(1, 1, 1));

  tw::ShakePosition(box->transform(), 0.5f, {2, 2, 0}, 10);
  // The offsets in between are random, so they are checked against the strength of 2 on each axis,
  // and the end against the starting place.
  RunFrames(10);
  const Vector3 shaken = box->transform().localPosition();
  EXPECT_LE(std::abs(shaken.x - home.x), 2.0f);
  EXPECT_LE(std::abs(shaken.y - home.y), 2.0f);
  RunFrames(20);
  EXPECT_EQ(box->transform().localPosition(), home);

  // Two hops in 1 s, each 0.5 s long and 3 high; y peaks at 0.25 s and comes down to 2 again at
  // the end, while x travels on to 5.
  tw::LocalJump(box->transform(), {5, 2, 0}, 3, 2, 1)->SetEase(tw::Ease::Linear);
  RunFrames(15);  // a quarter through: the top of the first hop
  EXPECT_NEAR(box->transform().localPosition().y, 2 + 3, 1e-3);
  RunFrames(45);
  EXPECT_NEAR(box->transform().localPosition().x, 5, 1e-5);
  EXPECT_NEAR(box->transform().localPosition().y, 2, 1e-5);
}

TEST_F(TweenTest, SpiralsWidenAboutTheStartAcrossTheirAxis) {
  const Vector3 home{1, 2, 0};
  struct Case {
    Vector3 axis;
    tw::SpiralMode mode;
    Vector3 quarter, end;  // where the object stands 0.25 s and 1 s in
  };
  // 10 turns in 1 s: at 0.25 s half way round the third turn (angle 5 pi), at 1 s back at angle 0.
  for (const Case& c : {Case{{0, 0, 1}, tw::SpiralMode::Expand, {0.75f, 2, 0.125f}, {2, 2, 0.5f}},
                        Case{{0, 0, 1}, tw::SpiralMode::ExpandThenContract, {0.75f, 2, 0.125f}, {1, 2, 0.5f}},
                        Case{{2, 0, 0}, tw::SpiralMode::Expand, {1.125f, 1.75f, 0}, {1.5f, 3, 0}}}) {
    box->transform().SetLocalPosition(home);
    auto spiral = tw::Spiral(box->transform(), 1, c.axis, c.mode, 1, 10, 0.5f);
    RunFrames(15);
    const Vector3 quarter = box->transform().localPosition();
    EXPECT_NEAR(quarter.x, c.quarter.x, 1e-3);
    EXPECT_NEAR(quarter.y, c.quarter.y, 1e-3);
    EXPECT_NEAR(quarter.z, c.quarter.z, 1e-3);
    RunFrames(45);
    EXPECT_FALSE(spiral->IsActive());
    const Vector3 end = box->transform().localPosition();
    EXPECT_NEAR(end.x, c.end.x, 1e-3);
    EXPECT_NEAR(end.y, c.end.y, 1e-3);
    EXPECT_NEAR(end.z, c.end.z, 1e-3);
  }
  // Looped, every round starts again from the same place.
  box->transform().SetLocalPosition(home);
  auto looped = tw::Spiral(box->transform(), 1)->SetLoops(-1);
  RunFrames(15);
  const Vector3 first = box->transform().localPosition();
  // One whole loop of 60 frames later the object is at the same point of the spiral; a drift from
  // round to round would show here.
  RunFrames(60);
  EXPECT_NEAR(box->transform().localPosition().x, first.x, 1e-3);
  EXPECT_NEAR(box->transform().localPosition().y, first.y, 1e-3);
  EXPECT_TRUE(looped->IsActive());
  looped->Kill();
}

TEST_F(TweenTest, ShakesRepeatWithTheSameSeed) {
  auto run = [&] {
    box->transform().SetLocalPosition({0, 0, 0});
    // Seeded before the shake is created, so that both runs draw the same random numbers from the
    // start.
    engine::Random::Seed(99);
    tw::ShakePosition(box->transform(), 1, {1, 1, 0});
    std::vector<float> xs;
    for (int i = 0; i < 20; ++i) {
      RunFrames(1);
      xs.push_back(box->transform().localPosition().x);
    }
    // Without this the first run's shake, which lasts 60 frames, would still be moving the object
    // during the second run.
    tw::Kill(box);
    return xs;
  };
  EXPECT_EQ(run(), run());
}

TEST_F(TweenTest, UiTweensMoveRectanglesAndFade) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<engine::ui::GraphicRaycaster>();
  GameObject* panel = GameObject::Create("Panel", canvas);
  auto* rt = panel->AddComponent<engine::ui::RectTransform>();
  auto* img = panel->AddComponent<engine::ui::Image>();
  auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
  tw::AnchorPos(*rt, {100, -50}, 0.5f)->SetEase(tw::Ease::Linear);
  tw::Size(*rt, {300, 200}, 0.5f);
  tw::Fade(*img, 0, 0.5f);
  tw::Fade(*group, 0.25f, 0.5f);
  // Runs beside the fade on the same image. Both lead alpha to 0, so they agree on the end value
  // whichever writes last.
  tw::ToColor(*img, engine::Color(1, 0, 0, 0), 0.5f);
  RunFrames(30);
  EXPECT_NEAR(rt->anchoredPosition.x, 100, 1e-3);
  EXPECT_NEAR(rt->anchoredPosition.y, -50, 1e-3);
  EXPECT_NEAR(rt->sizeDelta.x, 300, 1e-3);
  EXPECT_NEAR(img->color.a, 0, 1e-5);
  EXPECT_NEAR(img->color.g, 0, 1e-5);
  EXPECT_NEAR(group->alpha, 0.25f, 1e-5);
  float seen = -1;
  // A tween with no target object hands its value to the callback; the last call must carry the
  // end value itself.
  tw::Float(0, 1, 0.25f, [&](float v) { seen = v; })->SetEase(tw::Ease::Linear);
  RunFrames(15);
  EXPECT_NEAR(seen, 1, 1e-6);
}

}  // namespace
