// Routines: waits exact to the frame, children, stopping, errors and their hosts.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "CallProbe.h"
#include "engine/host/Engine.h"
#include "engine/routine/Scheduler.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Handle;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using enginetest::CallLog;
using enginetest::MakeProbed;
using enginetest::Probe;
using Strings = std::vector<std::string>;

namespace {

// Checks when routines start, resume and end, frame by frame, and what becomes of them when their
// host goes away. Routines are coroutines started through a probe component; they leave notes in a
// shared log, which also records the probe's own callbacks and the frame of each entry. Tests
// advance time with RunFrames and then compare note counts, first frames and the state of the
// handles. A routine runs at once up to its first wait, so notes can appear before any frame has
// run.
class Routines : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the probe object needs a running engine.
    EngineTest::SetUp();
    // Creating the probe already logs Host.Awake and Host.OnEnable, which is why full call lists
    // begin with them.
    host_ = MakeProbed(log, "Host");
  }
  CallLog log;
  // Not to be used once a test has destroyed the host object or its component.
  Probe* host_ = nullptr;
};

// One wait of each kind, with the frames it takes at 1/60 s.
struct WaitCase {
  const char* name;
  // A factory and not a finished routine: the parameters are built before any fixture, and so any
  // log, exists.
  std::function<Routine(CallLog*)> make;
  int64_t frames;
};

// GoogleTest finds this by argument lookup and prints the case name in place of raw bytes.
void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

// The wait is taken by value, so it lives in the coroutine frame for as long as the routine is
// suspended.
template <class Wait>
Routine OneWait(CallLog* log, Wait wait) {
  log->Note("before");
  co_await wait;
  log->Note("after");
}

class WaitFor : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitFor, ResumesExactlyOnItsFrame) {
  RunFrames(5);  // start part-way into a run, not at time zero
  host_->StartRoutine(GetParam().make(&log));
  EXPECT_EQ(log.FirstFrame("before", ""), 5) << "runs at once up to its first wait";
  // -1 means the note has not been made.
  EXPECT_EQ(log.FirstFrame("after", ""), -1);
  // The two extra frames would reveal a routine that resumed late or more than once.
  RunFrames(GetParam().frames + 2);
  EXPECT_EQ(log.FirstFrame("after", ""), 5 + GetParam().frames);
  EXPECT_EQ(log.Count("after", ""), 1);
}

// Seconds round up to whole frames: 0.04 s is 2.4 frames and takes 3, while 0.05 s is exactly 3
// and must not slip to a fourth through rounding error. A wait of zero still costs one frame.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WaitFor,
    ::testing::Values(
        WaitCase{"Seconds005", [](CallLog* l) { return OneWait(l, engine::WaitSeconds{0.05}); }, 3},
        WaitCase{"Seconds01", [](CallLog* l) { return OneWait(l, engine::WaitSeconds{0.1}); }, 6},
        WaitCase{"SecondsOne", [](CallLog* l) { return OneWait(l, engine::WaitSeconds{1.0}); }, 60},
        WaitCase{"SecondsZero", [](CallLog* l) { return OneWait(l, engine::WaitSeconds{0}); }, 1},
        WaitCase{"SecondsBetweenFrames", [](CallLog* l) { return OneWait(l, engine::WaitSeconds{0.04}); }, 3},
        WaitCase{"Realtime005", [](CallLog* l) { return OneWait(l, engine::WaitRealtime{0.05}); }, 3},
        WaitCase{"OneFrame", [](CallLog* l) { return OneWait(l, engine::WaitFrames{1}); }, 1},
        WaitCase{"NextFrame", [](CallLog* l) { return OneWait(l, engine::NextFrame()); }, 1},
        WaitCase{"ThreeFrames", [](CallLog* l) { return OneWait(l, engine::WaitFrames{3}); }, 3},
        WaitCase{"ZeroFrames", [](CallLog* l) { return OneWait(l, engine::WaitFrames{0}); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, WaitSecondsStaysExactOverALongRun) {
  // Repeated waits of 0.05 s keep to every third frame, without drifting.
  int64_t lastFrame = 0;
  int rounds = 0;
  bool steady = true;
  // The pointers are passed as arguments, not captured: the lambda object dies at the end of this
  // statement, but coroutine parameters are copied into the frame and survive each suspension.
  host_->StartRoutine([](int64_t* last, int* n, bool* ok) -> Routine {
    for (;;) {
      co_await engine::WaitSeconds{0.05};
      const int64_t f = Time::frameCount();
      // The first round has no earlier resume to measure from, so it is skipped.
      if (*n > 0 && f - *last != 3) *ok = false;
      *last = f;
      ++*n;
    }
  }(&lastFrame, &rounds, &steady));
  RunFrames(3000);
  EXPECT_TRUE(steady);
  // 3000 frames at one round every 3 give 1000 rounds, the last on frame 3000 itself.
  EXPECT_EQ(rounds, 1000);
  EXPECT_EQ(lastFrame, 3000);
}

TEST_F(Routines, WaitUntilIsCheckedOnceAFrameFromTheNextFrame) {
  std::vector<int64_t> checks;
  host_->StartRoutine([](std::vector<int64_t>* c, CallLog* l) -> Routine {
    co_await engine::WaitUntil{[c] {
      c->push_back(Time::frameCount());
      return c->size() == 3;
    }};
    l->Note("done");
  }(&checks, &log));
  EXPECT_TRUE(checks.empty()) << "not checked when the wait begins";
  RunFrames(6);
  // The third check returns true and ends the wait; no more checks follow in the remaining three
  // frames, and the routine goes on in that same frame.
  EXPECT_EQ(checks, (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(log.FirstFrame("done", ""), 3);
}

TEST_F(Routines, WaitWhileWaitsForTheConditionToClear) {
  bool busy = true;
  host_->StartRoutine([](bool* b, CallLog* l) -> Routine {
    co_await engine::WaitWhile{[b] { return *b; }};
    l->Note("free");
  }(&busy, &log));
  RunFrames(4);
  EXPECT_EQ(log.Count("free", ""), 0);
  // Cleared after frame 4 has run, so the check in frame 5 is the first to see it.
  busy = false;
  RunFrames(1);
  EXPECT_EQ(log.FirstFrame("free", ""), 5);
}

Routine Child(CallLog* log, int frames) {
  log->Note("child begins");
  co_await engine::WaitFrames{frames};
  log->Note("child ends");
}

Routine Parent(CallLog* log) {
  log->Note("parent begins");
  // The first child starts on frame 0 and ends on frame 2; the second starts there with a wait of
  // one frame, so the parent ends on frame 3.
  co_await Child(log, 2);
  log->Note("parent goes on");
  co_await Child(log, 1);
  log->Note("parent ends");
}

TEST_F(Routines, AwaitingAChildRoutineResumesTheParentWhenTheChildEnds) {
  RoutineHandle h = host_->StartRoutine(Parent(&log));
  // The child's first note is already there: starting the parent runs straight into the child,
  // down to the child's wait.
  EXPECT_EQ(log.Calls(), (Strings{"Host.Awake", "Host.OnEnable", "parent begins", "child begins"}));
  EXPECT_TRUE(h.IsRunning());
  RunFrames(4);
  EXPECT_EQ(log.FirstFrame("parent goes on", ""), 2) << "in the same frame the child ends";
  EXPECT_EQ(log.FirstFrame("parent ends", ""), 3);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(engine().scheduler.RunningCount(), 0u);
}

TEST_F(Routines, ARoutineWithoutWaitsEndsInsideStartRoutine) {
  RoutineHandle h = host_->StartRoutine([](CallLog* l) -> Routine {
    l->Note("ran");
    co_return;
  }(&log));
  EXPECT_EQ(log.Count("ran", ""), 1);
  // The routine was over before StartRoutine returned, so the handle tests false.
  EXPECT_FALSE(h);
  host_->StopRoutine(h);  // stopping a finished routine does nothing
  EXPECT_EQ(engine().scheduler.RunningCount(), 0u);
}

// Runs until something stops it. The name is held by value because the callers pass temporaries;
// the first note comes one frame after the start.
Routine Ticker(CallLog* log, std::string name) {
  for (;;) {
    co_await engine::NextFrame();
    log->Note(name);
  }
}

TEST_F(Routines, StopByHandleEndsOnlyThatRoutine) {
  RoutineHandle a = host_->StartRoutine(Ticker(&log, "a"));
  RoutineHandle b = host_->StartRoutine(Ticker(&log, "b"));
  RunFrames(2);
  host_->StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  RunFrames(2);
  // "a" ran in frames 1 and 2 only, "b" in all four.
  EXPECT_EQ(log.Count("a", ""), 2);
  EXPECT_EQ(log.Count("b", ""), 4);
  host_->StopRoutine(a);  // again: nothing happens
  // An empty handle is accepted and leaves "b" running until StopAllRoutines.
  host_->StopRoutine(RoutineHandle());
  host_->StopAllRoutines();
  RunFrames(1);
  EXPECT_EQ(log.Count("b", ""), 4);
}

TEST_F(Routines, ARoutineCanStopItself) {
  // The body starts before StartRoutine has returned its handle, so the handle goes into a shared
  // box that the routine reads only after its first wait.
  auto self = std::make_shared<RoutineHandle>();
  *self = host_->StartRoutine([](CallLog* l, Probe* p, std::shared_ptr<RoutineHandle> me) -> Routine {
    co_await engine::NextFrame();
    l->Note("stopping");
    // The routine is stopped while its own body is running; the wait below is then not resumed.
    p->StopRoutine(*me);
    co_await engine::NextFrame();
    l->Note("after stop");
  }(&log, host_, self));
  RunFrames(4);
  EXPECT_EQ(log.Count("stopping", ""), 1);
  EXPECT_EQ(log.Count("after stop", ""), 0);
  EXPECT_FALSE(self->IsRunning());
  EXPECT_EQ(engine().scheduler.RunningCount(), 0u);
}

TEST_F(Routines, ARoutineCanStopAnotherOneWaitingInTheSameFrame) {
  auto victim = std::make_shared<RoutineHandle>();
  // Started before the victim, so it takes its turn first in frame 1. The victim's handle is
  // filled in before that frame runs.
  host_->StartRoutine([](Probe* p, std::shared_ptr<RoutineHandle> v) -> Routine {
    co_await engine::NextFrame();
    p->StopRoutine(*v);
  }(host_, victim));
  *victim = host_->StartRoutine(Ticker(&log, "victim"));
  RunFrames(3);
  EXPECT_EQ(log.Count("victim", ""), 0) << "stopped before its turn in the first frame";
}

struct HostEndCase {
  const char* name;
  // Ends the host's life or activity; returns the object that brings it back, if any.
  std::function<Handle<GameObject>(GameObject*)> end;
};

void PrintTo(const HostEndCase& c, std::ostream* out) { *out << c.name; }

class HostGoesAway : public Routines, public ::testing::WithParamInterface<HostEndCase> {};

TEST_P(HostGoesAway, StopsItsRoutines) {
  // A second host as a control: its routine must keep ticking whatever happens to the first.
  auto* other = MakeProbed(log, "Other");
  RoutineHandle mine = host_->StartRoutine(Ticker(&log, "mine"));
  RoutineHandle child = host_->StartRoutine(Parent(&log));
  RoutineHandle theirs = other->StartRoutine(Ticker(&log, "theirs"));
  RunFrames(1);
  Handle<GameObject> revive = GetParam().end(host_->gameObject());
  RunFrames(3);
  // One tick comes from the frame before the end. A second is allowed, since some ways of ending a
  // host may take effect only after one more round of routines.
  EXPECT_LE(log.Count("mine", ""), 2);
  const int countAfterEnd = log.Count("mine", "");
  EXPECT_FALSE(mine.IsRunning());
  EXPECT_FALSE(child.IsRunning());
  EXPECT_TRUE(theirs.IsRunning());
  // One frame before the end and three after it.
  EXPECT_EQ(log.Count("theirs", ""), 4);
  // Coming back does not bring the routines back.
  if (revive) revive->SetActive(true);
  // Two frames after the revival the count must stand still; stopped routines are gone, not
  // paused.
  RunFrames(2);
  EXPECT_EQ(log.Count("mine", ""), countAfterEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HostGoesAway,
    ::testing::Values(HostEndCase{"Destroyed",
                                  [](GameObject* g) {
                                    engine::Destroy(g);
                                    return Handle<GameObject>();
                                  }},
                      HostEndCase{"DestroyedNow",
                                  [](GameObject* g) {
                                    engine::DestroyImmediate(g);
                                    return Handle<GameObject>();
                                  }},
                      HostEndCase{"Deactivated",
                                  [](GameObject* g) {
                                    g->SetActive(false);
                                    return Handle<GameObject>(g);
                                  }},
                      HostEndCase{"ComponentDestroyed",
                                  [](GameObject* g) {
                                    // Only the component goes; the object that carried it remains.
                                    engine::Destroy(g->GetComponent<Probe>());
                                    return Handle<GameObject>();
                                  }},
                      HostEndCase{"ParentDeactivated",
                                  [](GameObject* g) {
                                    auto* parent = GameObject::Create("NewParent");
                                    // The host's own active flag is left alone: it becomes
                                    // inactive through its parent, and the parent is returned as
                                    // the object to switch back on.
                                    g->SetParent(parent);
                                    parent->SetActive(false);
                                    return Handle<GameObject>(parent);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, ARoutineThatDestroysItsOwnHostEndsAtItsNextWait) {
  RoutineHandle h = host_->StartRoutine([](CallLog* l, Probe* p) -> Routine {
    co_await engine::NextFrame();
    engine::DestroyImmediate(p->gameObject());
    // Destroying the host does not cut off the body in mid-run; the routine ends when it reaches
    // the next wait. It must not use p from here on.
    l->Note("went on to the wait");
    co_await engine::NextFrame();
    l->Note("resumed");
  }(&log, host_));
  RunFrames(3);
  EXPECT_EQ(log.Count("went on to the wait", ""), 1);
  EXPECT_EQ(log.Count("resumed", ""), 0);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(engine().scheduler.RunningCount(), 0u);
}

TEST_F(Routines, InactiveObjectsCannotStartRoutines) {
  host_->gameObject()->SetActive(false);
  // A refused start gives an empty handle, and nothing is left with the scheduler.
  RoutineHandle h = host_->StartRoutine(Ticker(&log, "x"));
  EXPECT_FALSE(h);
  EXPECT_EQ(engine().scheduler.RunningCount(), 0u);
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutinesRunning) {
  host_->StartRoutine(Ticker(&log, "t"));
  // Disabling a component differs from deactivating its object, which does stop the routines.
  host_->SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(log.Count("t", ""), 2);
}

Routine Thrower(CallLog* log, int frames) {
  co_await engine::WaitFrames{frames};
  log->Note("throwing");
  throw std::runtime_error("boom in a routine");
}

Routine ParentOfThrower(CallLog* log) {
  // The child's error ends the parent as well, so the note below is not reached.
  co_await Thrower(log, 1);
  log->Note("parent after thrower");
}

struct ThrowCase {
  const char* name;
  std::function<Routine(CallLog*)> make;
};

void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }

class RoutineError : public Routines, public ::testing::WithParamInterface<ThrowCase> {};

// Covers errors from a resumed body, from inside StartRoutine, from an awaited child and from a
// wait condition. StartRoutine must not pass the error on to its caller.
TEST_P(RoutineError, EndsOnlyThatRoutineAndIsLogged) {
  RoutineHandle good = host_->StartRoutine(Ticker(&log, "good"));
  RoutineHandle bad = host_->StartRoutine(GetParam().make(&log));
  RunFrames(4);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  EXPECT_EQ(log.Count("good", ""), 4);
  // The host component goes on updating in all four frames; the error costs only the routine.
  EXPECT_EQ(log.Count("Host", "Update"), 4);
  EXPECT_EQ(log.Count("parent after thrower", ""), 0);
  // Exactly one entry, even where the error passes from a child through its parent.
  EXPECT_EQ(LogCount("boom in a routine"), 1);
  EXPECT_EQ(engine().scheduler.RunningCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Where, RoutineError,
    ::testing::Values(ThrowCase{"AfterAWait", [](CallLog* l) { return Thrower(l, 2); }},
                      ThrowCase{"BeforeTheFirstWait",
                                [](CallLog* l) -> Routine {
                                  return [](CallLog*) -> Routine {
                                    throw std::runtime_error("boom in a routine");
                                    // Not reached, but it makes the lambda a coroutine. Without it
                                    // the throw would happen in the plain call that makes the
                                    // routine, before the scheduler has it.
                                    co_return;
                                  }(l);
                                }},
                      ThrowCase{"InAChild", [](CallLog* l) { return ParentOfThrower(l); }},
                      ThrowCase{"InAWaitCondition",
                                [](CallLog*) -> Routine {
                                  // The outer lambda is an ordinary function that hands on the
                                  // inner coroutine. The condition throws at its first check, in
                                  // the frame after the start.
                                  return []() -> Routine {
                                    co_await engine::WaitUntil{
                                        []() -> bool { throw std::runtime_error("boom in a routine"); }};
                                  }();
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, RoutinesOfADontDestroyOnLoadHostSurviveSceneLoads) {
  engine::DontDestroyOnLoad(host_->gameObject());
  auto* local = MakeProbed(log, "Local");
  RoutineHandle kept = host_->StartRoutine(OneWait(&log, engine::WaitFrames{10}));
  RoutineHandle lost = local->StartRoutine(OneWait(&log, engine::WaitFrames{10}));
  RunFrames(3);
  LoadSceneText(R"({"objects": []})", "Other");
  EXPECT_TRUE(kept.IsRunning());
  EXPECT_FALSE(lost.IsRunning());
  RunFrames(10);
  // Only the kept routine gets this far; the local one ended with its scene.
  EXPECT_EQ(log.Count("after", ""), 1);
  // Started on frame 0 with a wait of 10: the scene load after frame 3 neither restarts nor
  // lengthens the wait.
  EXPECT_EQ(log.FirstFrame("after", ""), 10);
}

TEST_F(Routines, RoutinesStartedInTheRoutinePhaseWaitForTheNextOne) {
  host_->StartRoutine([](Probe* p, CallLog* l) -> Routine {
    co_await engine::NextFrame();
    // Started while frame 1's routines are being resumed; the new one's first wait must not be met
    // in that same pass, so it first ticks in frame 2.
    p->StartRoutine(Ticker(l, "inner"));
  }(host_, &log));
  RunFrames(1);
  EXPECT_EQ(log.Count("inner", ""), 0);
  RunFrames(1);
  EXPECT_EQ(log.FirstFrame("inner", ""), 2);
}

TEST_F(Routines, ShuttingTheHostDownEndsEveryRoutine) {
  RoutineHandle h = host_->StartRoutine(Ticker(&log, "t"));
  // Started directly on the scheduler without a host, so no object's end could stop it; shutdown
  // has to.
  RoutineHandle loose = engine().scheduler.Start(nullptr, Ticker(&log, "loose"));
  RunFrames(1);
  StopHost();
  // The handles are asked after the shutdown and must still answer.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_FALSE(loose.IsRunning());
}

}  // namespace
