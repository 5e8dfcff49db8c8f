// Lifecycle calls of components: creation, first frame, activation, enabling and destruction.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/core/LifecycleRunner.h"
#include "engine/host/Engine.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "CallProbe.h"

using engine::GameObject;
using engine::Handle;
using enginetest::CallLog;
using enginetest::MakeProbed;
using enginetest::Probe;
using Strings = std::vector<std::string>;
using testing_support::WithDelta;

namespace {

// Adds one call log to the engine fixture. Tests hand it to each probe with a name, then compare
// entries such as "A.Awake" over the whole test, for one probe or for one frame, or clear it
// midway to look at a single step.
class Lifecycle : public testing_support::EngineTest {
 protected:
  CallLog log;
};

// Overrides nothing, so it serves as a type to look up or cast to and as the case with no frame
// callbacks at all.
class Marker : public engine::Component {};

TEST_F(Lifecycle, CreationCallsAwakeThenOnEnablePerComponentInOrder) {
  auto go = GameObject::CreateDetached("Obj");
  go->AddComponent<Probe>(log, "A");
  go->AddComponent<Probe>(log, "B");
  EXPECT_TRUE(log.Calls().empty()) << "a detached object gets no calls";
  GameObject::Attach(std::move(go), nullptr);
  // Awake and OnEnable come as a pair for each component, not all Awakes first. When A.OnEnable
  // runs, B has not been awoken yet.
  EXPECT_EQ(log.Calls(), (Strings{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));

  RunFrames(1);
  // Inside a frame it is the other way round: each phase goes through all components before the
  // next phase begins. With the fixture's default timing frame 1 has no FixedUpdate, so tests that
  // rely on one in each frame restart the host with a 0.02 delta.
  EXPECT_EQ(log.InFrame(1), (Strings{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
  RunFrames(1);
  EXPECT_EQ(log.Count("A", "Start"), 1);
  EXPECT_EQ(log.Count("A", "Awake"), 1);
}

TEST_F(Lifecycle, ComponentAddedToLiveObjectIsAwokenAtOnce) {
  auto* go = GameObject::Create("Live");
  go->AddComponent<Probe>(log, "A");
  EXPECT_EQ(log.Calls(), (Strings{"A.Awake", "A.OnEnable"}));
  RunFrames(2);
  go->AddComponent<Probe>(log, "B");
  // Added between frames, B is logged under frame 2, since the counter moves on only with the next
  // frame. Its Start then falls in frame 3.
  EXPECT_EQ(log.InFrame(2).back(), "B.OnEnable");
  RunFrames(1);
  EXPECT_EQ(log.FirstFrame("B", "Start"), 3);
  EXPECT_LT(log.IndexOf("B.Start"), log.IndexOf("B.Update"));
}

// An object made inside one phase of frame 2: when does it get Start and its first Update?
struct SpawnCase {
  const char* phase;
  // Frame 2 is possible only if the object exists before that frame's Update pass begins. An
  // object made during the Update pass or later waits for frame 3.
  int64_t firstUpdateFrame;
};

// GoogleTest picks this up to show the phase name when a case fails.
void PrintTo(const SpawnCase& c, std::ostream* out) { *out << c.phase; }

class SpawnDuringFrame : public Lifecycle, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(SpawnDuringFrame, StartComesRightBeforeTheFirstUpdate) {
  const SpawnCase sc = GetParam();
  // The fixture has already started a host with its own timing. It is replaced before any object
  // is made, so that frame 2 is sure to have a fixed step in which the FixedUpdate case can spawn.
  StopHost();
  StartHost(WithDelta(0.02));  // one fixed step every frame
  auto* spawner = MakeProbed(log, "Spawner");
  bool spawned = false;
  auto spawn = [&](Probe&) {
    // The hook runs in each frame, so the frame check picks the moment and the flag keeps it to
    // one new object.
    if (spawned || engine::Time::frameCount() != 2) return;
    spawned = true;
    MakeProbed(log, "New");
  };
  if (std::string(sc.phase) == "Routine") {
    // The function and the probe are passed as parameters, not captured. A coroutine copies its
    // parameters into its own frame, but captures stay in the lambda object, which is a temporary
    // here and is gone when the routine resumes two frames later.
    spawner->StartRoutine([](std::function<void(Probe&)> fn, Probe* p) -> engine::Routine {
      co_await engine::WaitFrames{2};
      fn(*p);
    }(spawn, spawner));
  } else {
    spawner->On(sc.phase, spawn);
  }
  RunFrames(4);
  ASSERT_TRUE(spawned);
  EXPECT_EQ(log.FirstFrame("New", "Awake"), 2);
  EXPECT_EQ(log.FirstFrame("New", "OnEnable"), 2);
  EXPECT_EQ(log.FirstFrame("New", "Update"), sc.firstUpdateFrame);
  EXPECT_EQ(log.FirstFrame("New", "Start"), sc.firstUpdateFrame);
  // Nothing runs on the new object before its Start.
  const Strings calls = log.Calls("New");
  ASSERT_GE(calls.size(), 3u);
  // Entries 0 and 1 are Awake and OnEnable from the moment of creation, so Start must be the
  // third. The size check above keeps this index in range.
  EXPECT_EQ(calls[2], "New.Start") << ::testing::PrintToString(calls);
  EXPECT_EQ(log.Count("New", "Start"), 1);
}

// Apart from "Routine", which takes its own branch in the test, the phase text is also the
// callback name given to On, so it must match that callback exactly.
INSTANTIATE_TEST_SUITE_P(Phases, SpawnDuringFrame,
                         ::testing::Values(SpawnCase{"FixedUpdate", 2}, SpawnCase{"Update", 3},
                                           SpawnCase{"Routine", 3}, SpawnCase{"LateUpdate", 3}),
                         [](const auto& info) { return std::string(info.param.phase); });

TEST_F(Lifecycle, ObjectDestroyedInItsOwnAwakeGetsOnlyOnDestroyAtEndOfFrame) {
  Handle<GameObject> doomed;
  auto* spawner = MakeProbed(log, "Spawner");
  spawner->On("Update", [&](Probe&) {
    if (engine::Time::frameCount() != 2) return;
    auto go = GameObject::CreateDetached("Doomed");
    // The hook is set while the object is still detached, because Attach runs Awake before it
    // returns. Destroying in Awake suppresses OnEnable and Start, but OnDestroy still follows
    // since Awake did run.
    go->AddComponent<Probe>(log, "Doomed")->On("Awake", [](Probe& p) { engine::Destroy(p.gameObject()); });
    doomed = GameObject::Attach(std::move(go), nullptr);
  });
  spawner->On("LateUpdate", [&](Probe&) {
    if (engine::Time::frameCount() == 2) {
      EXPECT_TRUE(doomed) << "still there until the end of the frame";
    }
  });
  RunFrames(4);
  EXPECT_EQ(log.Calls("Doomed"), (Strings{"Doomed.Awake", "Doomed.OnDestroy"}));
  const Strings frame2 = log.InFrame(2);
  ASSERT_GE(frame2.size(), 2u);
  // The last two entries of the frame show that the flush comes after the LateUpdate pass.
  EXPECT_EQ(frame2[frame2.size() - 2], "Spawner.LateUpdate");
  EXPECT_EQ(frame2.back(), "Doomed.OnDestroy");
  EXPECT_FALSE(doomed);
}

TEST_F(Lifecycle, DestroyCallsOnDisableBeforeOnDestroyAcrossTheWholeTree) {
  auto* parent = MakeProbed(log, "Parent");
  parent->gameObject()->AddComponent<Probe>(log, "Parent2");
  auto* child = MakeProbed(log, "Child", parent->gameObject());
  Handle<GameObject> childObject(child->gameObject());
  // Starts as true so that the check at the end fails if the OnDestroy hook never runs.
  bool childActiveInParentsOnDestroy = true;
  // The child is read through its handle in the middle of the flush, so this also relies on the
  // child still existing while its parent's OnDestroy runs.
  parent->On("OnDestroy", [&](Probe&) { childActiveInParentsOnDestroy = childObject->activeInHierarchy(); });
  RunFrames(1);
  log.Clear();

  engine::Destroy(parent->gameObject());
  EXPECT_TRUE(log.Calls().empty()) << "destruction waits for the end of the frame";
  RunFrames(1);
  const Strings calls = log.Calls();
  for (const char* who : {"Parent", "Parent2", "Child"}) {
    const std::string w = who;
    // A missing entry has index -1, which would satisfy the less-than checks below, so presence is
    // established first.
    ASSERT_NE(log.IndexOf(w + ".OnDisable"), -1) << w;
    ASSERT_NE(log.IndexOf(w + ".OnDestroy"), -1) << w;
  }
  // The tree goes inactive first (every OnDisable), then every OnDestroy.
  for (const char* d : {"Parent.OnDisable", "Parent2.OnDisable", "Child.OnDisable"})
    for (const char* x : {"Parent.OnDestroy", "Parent2.OnDestroy", "Child.OnDestroy"})
      EXPECT_LT(log.IndexOf(d), log.IndexOf(x)) << d << " before " << x << " in " << ::testing::PrintToString(calls);
  EXPECT_FALSE(childActiveInParentsOnDestroy);
  EXPECT_FALSE(childObject);
}

TEST_F(Lifecycle, SetActiveTogglesOnDisableAndOnEnableWithoutASecondAwake) {
  auto* a = MakeProbed(log, "A");
  auto* child = MakeProbed(log, "Child", a->gameObject());
  GameObject* go = a->gameObject();
  RunFrames(1);
  log.Clear();

  // Unlike Destroy, SetActive makes its calls before it returns, parent first and then the
  // children. The child's own switch stays on, which is why it comes back with the parent later.
  go->SetActive(false);
  EXPECT_EQ(log.Calls(), (Strings{"A.OnDisable", "Child.OnDisable"}));
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  EXPECT_TRUE(child->gameObject()->activeSelf());
  RunFrames(2);
  EXPECT_EQ(log.Count("A", "Update"), 0) << "inactive objects do not update";

  log.Clear();
  go->SetActive(true);
  EXPECT_EQ(log.Calls(), (Strings{"A.OnEnable", "Child.OnEnable"}));
  RunFrames(1);
  EXPECT_EQ(log.Count("A", "Awake"), 0);
  EXPECT_EQ(log.Count("A", "Start"), 0) << "Start runs once in a component's life";
  EXPECT_EQ(log.Count("A", "Update"), 1);

  go->SetActive(true);  // no change, no calls
  EXPECT_EQ(log.Count("A", "OnEnable"), 1);
}

TEST_F(Lifecycle, InactiveAtCreationGetsAwakeOnlyWhenFirstActivated) {
  auto detached = GameObject::CreateDetached("Sleeper");
  // Has to happen before Attach, which would awaken an active object at once.
  detached->SetActive(false);
  detached->AddComponent<Probe>(log, "Sleeper");
  Handle<GameObject> go(GameObject::Attach(std::move(detached), nullptr));
  RunFrames(3);
  EXPECT_TRUE(log.Calls().empty());

  go->SetActive(true);
  EXPECT_EQ(log.Calls(), (Strings{"Sleeper.Awake", "Sleeper.OnEnable"}));
  RunFrames(1);
  // The object was attached before frame 1, but Start waits for the first frame in which it is
  // active. It comes ahead of FixedUpdate as well, not just ahead of Update.
  EXPECT_EQ(log.InFrame(4), (Strings{"Sleeper.Start", "Sleeper.FixedUpdate", "Sleeper.Update", "Sleeper.LateUpdate"}));
}

// OnDestroy is paired with Awake: a component that was never awoken gets neither OnDisable nor
// OnDestroy, although the object itself is removed. Compare the object destroyed in its own Awake,
// which does get OnDestroy.
TEST_F(Lifecycle, NeverActivatedObjectIsDestroyedWithoutCalls) {
  auto detached = GameObject::CreateDetached("Sleeper");
  detached->SetActive(false);
  detached->AddComponent<Probe>(log, "Sleeper");
  Handle<GameObject> go(GameObject::Attach(std::move(detached), nullptr));
  engine::Destroy(go.Get());
  RunFrames(1);
  EXPECT_FALSE(go);
  EXPECT_TRUE(log.Calls().empty());
}

TEST_F(Lifecycle, ChildrenOfInactiveParentsWaitForTheParent) {
  auto tree = GameObject::CreateDetached("Parent");
  tree->SetActive(false);
  tree->AddComponent<Probe>(log, "Parent");
  auto child = GameObject::CreateDetached("Child");
  child->AddComponent<Probe>(log, "Child");
  // Attaching to a parent that is itself detached builds the tree without waking anything. The
  // variable tree still owns the parent here and gives it up in the next call.
  GameObject::Attach(std::move(child), tree.get());
  GameObject* parent = GameObject::Attach(std::move(tree), nullptr);
  GameObject* kid = parent->FindChild("Child");
  ASSERT_NE(kid, nullptr);
  EXPECT_TRUE(kid->activeSelf());
  EXPECT_FALSE(kid->activeInHierarchy());

  // A child made later under the inactive parent waits too.
  MakeProbed(log, "Late", parent);
  RunFrames(1);
  EXPECT_TRUE(log.Calls().empty());

  parent->SetActive(true);
  // One switch awakens the whole waiting tree, parent first, then the children in the order they
  // were added. Awake and OnEnable stay paired for each of them.
  EXPECT_EQ(log.Calls(), (Strings{"Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable", "Late.Awake",
                                  "Late.OnEnable"}));
  EXPECT_TRUE(kid->activeInHierarchy());

  // A child switched off stays off when its parent comes back.
  RunFrames(1);
  kid->SetActive(false);
  parent->SetActive(false);
  log.Clear();
  parent->SetActive(true);
  EXPECT_EQ(log.Calls(), (Strings{"Parent.OnEnable", "Late.OnEnable"}));
}

// During a parent's Awake its active children already count as active, and they are found.
class ChildFinder : public engine::Component {
 public:
  // Stores what it sees in fields for the test to read after Attach. FirstChild is checked for
  // null first, so a root without children gives false rather than a crash.
  void Awake() override {
    found = gameObject()->GetComponentInChildren<Marker>() != nullptr;
    childActive = gameObject()->FirstChild() && gameObject()->FirstChild()->activeInHierarchy();
  }
  bool found = false;
  bool childActive = false;
};

TEST_F(Lifecycle, ParentAwakeSeesItsActiveChildren) {
  auto tree = GameObject::CreateDetached("Root");
  auto* finder = tree->AddComponent<ChildFinder>();
  auto child = GameObject::CreateDetached("Kid");
  child->AddComponent<Marker>();
  GameObject::Attach(std::move(child), tree.get());
  GameObject::Attach(std::move(tree), nullptr);
  // finder was obtained before the tree was moved into Attach. The move hands over ownership and
  // does not relocate the object, so the pointer remains valid.
  EXPECT_TRUE(finder->childActive);
  EXPECT_TRUE(finder->found);
}

TEST_F(Lifecycle, SetEnabledFollowsTheComponentFlag) {
  auto detached = GameObject::CreateDetached("Obj");
  auto* p = detached->AddComponent<Probe>(log, "P");
  // Awake depends on the object being active, while OnEnable, Start and the frame callbacks also
  // need the component's own flag. Clearing it before Attach separates the two.
  p->SetEnabled(false);
  GameObject* go = GameObject::Attach(std::move(detached), nullptr);
  EXPECT_EQ(log.Calls(), (Strings{"P.Awake"})) << "a disabled component is awoken but not enabled";
  RunFrames(2);
  EXPECT_EQ(log.Calls(), (Strings{"P.Awake"}));
  EXPECT_FALSE(p->IsActiveAndEnabled());

  p->SetEnabled(true);
  EXPECT_EQ(log.Calls().back(), "P.OnEnable");
  RunFrames(1);
  // Start was held back for two frames and arrives in the first frame with the component enabled,
  // before any frame callback.
  EXPECT_EQ(log.InFrame(3), (Strings{"P.Start", "P.FixedUpdate", "P.Update", "P.LateUpdate"}));

  p->SetEnabled(false);
  EXPECT_EQ(log.Calls().back(), "P.OnDisable");
  RunFrames(1);
  EXPECT_TRUE(log.InFrame(4).empty());

  // On an inactive object the flag changes silently; activation honours it.
  go->SetActive(false);
  log.Clear();
  p->SetEnabled(true);
  EXPECT_TRUE(log.Calls().empty());
  go->SetActive(true);
  EXPECT_EQ(log.Calls(), (Strings{"P.OnEnable"}));
  EXPECT_EQ(log.Count("P", "Awake"), 0);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  auto* root = GameObject::Create("Root");
  auto* victim = MakeProbed(log, "Victim", root);
  Handle<GameObject> victimObject(victim->gameObject());
  Handle<Probe> victimProbe(victim);
  auto* killer = MakeProbed(log, "Killer");
  bool foundAfterRequest = false, foundByPath = false;
  std::size_t childrenDuringFrame = 0;
  killer->On("Update", [&](Probe&) {
    if (engine::Time::frameCount() != 2) return;
    // Destroy only queues the object. The lookups right after it, in the same callback, must still
    // find it by name, by path and in the child count; they are stored in locals and checked once
    // the frames have run.
    engine::Destroy(victimObject.Get());
    foundAfterRequest = GameObject::FindGlobal("Victim") == victimObject.Get();
    foundByPath = root->Find("Victim") == victimObject.Get();
    childrenDuringFrame = root->childCount();
  });
  killer->On("LateUpdate", [&](Probe&) {
    if (engine::Time::frameCount() == 2) {
      EXPECT_TRUE(victimObject && victimProbe);
    }
  });
  RunFrames(2);
  EXPECT_TRUE(foundAfterRequest);
  EXPECT_TRUE(foundByPath);
  EXPECT_EQ(childrenDuringFrame, 1u);
  EXPECT_FALSE(victimObject);
  EXPECT_FALSE(victimProbe);
  EXPECT_EQ(GameObject::FindGlobal("Victim"), nullptr);
  EXPECT_EQ(root->childCount(), 0u);
  // Frame 2 is the frame of the request: the wait lasts to the end of that frame, not into the
  // next one.
  EXPECT_EQ(log.FirstFrame("Victim", "OnDestroy"), 2);
}

TEST_F(Lifecycle, HandlesReadEmptyOnceTheirObjectIsGone) {
  auto* parent = GameObject::Create("Parent");
  auto* child = GameObject::Create("Child", parent);
  auto* probe = child->AddComponent<Probe>(log, "C");
  auto* marker = parent->AddComponent<Marker>();
  Handle<GameObject> hp(parent), hc(child);
  Handle<engine::Component> hprobe(probe);
  // The typed handle follows the object as well: further down it goes empty together with hprobe,
  // although it was made by a cast and not from the pointer.
  Handle<Probe> typed = hprobe.As<Probe>();
  Handle<Marker> hm(marker);
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed.Get(), probe);
  EXPECT_FALSE(hprobe.As<Marker>()) << "a cast to another type is empty";

  // A removed component alone.
  engine::Destroy(marker);
  // Destroy is deferred for single components too, so the handle stays valid until a frame has
  // run. The object that held the marker is not affected.
  EXPECT_TRUE(hm);
  RunFrames(1);
  EXPECT_FALSE(hm);
  EXPECT_TRUE(hp);

  // Immediate destruction of the whole tree.
  engine::DestroyImmediate(parent);
  // No frame runs between the call and these checks: DestroyImmediate empties the handles to the
  // parent, the child and the child's component before it returns.
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hprobe);
  EXPECT_FALSE(typed);
  // An empty handle yields null here instead of stopping the program, so code must test the handle
  // before calling through it.
  EXPECT_EQ(hp.operator->(), nullptr);
  EXPECT_EQ(log.Calls().back(), "C.OnDestroy");
  RunFrames(1);  // nothing left to flush
}

TEST_F(Lifecycle, DestroyRequestedTwiceRunsOnDestroyOnce) {
  auto* p = MakeProbed(log, "P");
  engine::Destroy(p->gameObject());
  engine::Destroy(p->gameObject());
  // The third request names the component alone while its object is already queued. All three must
  // collapse into a single OnDestroy at the flush.
  engine::Destroy(p);
  RunFrames(2);
  EXPECT_EQ(log.Count("P", "OnDestroy"), 1);
}

TEST_F(Lifecycle, OnDestroyCanDestroyOtherObjectsInTheSameFlush) {
  auto* first = MakeProbed(log, "First");
  Handle<GameObject> second(MakeProbed(log, "Second")->gameObject());
  // This request is made while the flush is already running. The flush must pick up such additions
  // before it ends; left for the next one, Second would outlive frame 1.
  first->On("OnDestroy", [&](Probe&) { engine::Destroy(second.Get()); });
  engine::Destroy(first->gameObject());
  RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(log.FirstFrame("Second", "OnDestroy"), 1);
}

TEST_F(Lifecycle, DontDestroyOnLoadSurvivesASceneLoad) {
  auto* keeper = MakeProbed(log, "Keeper");
  auto* kept = MakeProbed(log, "KeptChild", keeper->gameObject());
  auto* local = MakeProbed(log, "Local");
  Handle<GameObject> keeperObject(keeper->gameObject()), localObject(local->gameObject());
  engine::DontDestroyOnLoad(kept->gameObject());  // a child takes its root along
  // The request named the child, but it is the root that is checked: a tree moves to the
  // persistent scene as a whole.
  EXPECT_EQ(keeperObject->scene(), engine().scenes.PersistentScene());
  RunFrames(1);

  // Replaces the active scene: Local goes with the old one, while Keeper and its child live in the
  // persistent scene and are left alone.
  LoadSceneText(R"({"name": "Next", "objects": [{"name": "Fresh"}]})", "Next");
  EXPECT_TRUE(keeperObject);
  EXPECT_FALSE(localObject);
  EXPECT_EQ(engine().scenes.ActiveScene()->name(), "Next");
  EXPECT_NE(GameObject::FindGlobal("Keeper/KeptChild"), nullptr);
  EXPECT_NE(GameObject::FindGlobal("Fresh"), nullptr);
  // Surviving means untouched: the load must not switch the kept objects off and on again in
  // passing.
  EXPECT_EQ(log.Count("Keeper", "OnDisable"), 0);
  RunFrames(1);
  // One Update from the frame before the load and one from the frame after it.
  EXPECT_EQ(log.Count("Keeper", "Update"), 2);
  EXPECT_EQ(log.Count("KeptChild", "Update"), 2);
}

// Components with only some of the frame callbacks; each logs its Start and what it has.
class Logged : public engine::Component {
 public:
  // Keeps the address of the log, so the log must outlive the component.
  Logged(CallLog& log, std::string who) : log_(&log), who_(std::move(who)) {}
  void Start() override { Call("Start"); }

 protected:
  void Call(const char* call) { log_->Add(who_, call); }

 private:
  CallLog* log_;
  std::string who_;
};
class FixedOnly : public Logged {
 public:
  using Logged::Logged;
  void FixedUpdate() override { Call("FixedUpdate"); }
};
class LateOnly : public Logged {
 public:
  using Logged::Logged;
  void LateUpdate() override { Call("LateUpdate"); }
};
class UpdatesInBase : public Logged {
 public:
  using Logged::Logged;
  void Update() override { Call("Update"); }
};
// Inherits Update without declaring it, so the callback must be detected in a base class too.
class UpdateFromBase : public UpdatesInBase {
 public:
  using UpdatesInBase::UpdatesInBase;
};
// A private override is still called through the virtual function of the base. Detection has to
// see it although Update cannot be named from outside the class.
class PrivateUpdate : public Logged {
 public:
  using Logged::Logged;

 private:
  void Update() override { Call("Update"); }
};

// These are checked while compiling, so a wrong callback mask stops the build rather than failing
// a test. The mask covers the fixed, normal and late updates; Start is not part of it, which is
// why Logged gives 0 although it overrides Start.
static_assert(engine::FrameCallbacksOf<Marker>() == 0);
static_assert(engine::FrameCallbacksOf<Logged>() == 0);
static_assert(engine::FrameCallbacksOf<Probe>() == engine::kEveryFrameCallback);
static_assert(engine::FrameCallbacksOf<FixedOnly>() == engine::kFixedUpdateCallback);
static_assert(engine::FrameCallbacksOf<LateOnly>() == engine::kLateUpdateCallback);
static_assert(engine::FrameCallbacksOf<UpdateFromBase>() == engine::kUpdateCallback);
static_assert(engine::FrameCallbacksOf<PrivateUpdate>() == engine::kUpdateCallback);

TEST_F(Lifecycle, EachPassCallsOnlyTheCallbacksAComponentHasInTheOrderOfRegistration) {
  StopHost();
  StartHost(WithDelta(0.02));  // one fixed step every frame
  GameObject::Create("F")->AddComponent<FixedOnly>(log, "F");
  GameObject::Create("U")->AddComponent<UpdateFromBase>(log, "U");
  auto* doomed = GameObject::Create("Doomed")->AddComponent<Probe>(log, "Doomed");
  GameObject::Create("P")->AddComponent<PrivateUpdate>(log, "P");
  GameObject::Create("L")->AddComponent<LateOnly>(log, "L");
  // Added as a plain pointer, its class unknown: every pass visits it.
  GameObject::Create("Plain")->AddComponent(std::unique_ptr<engine::Component>(new Probe(log, "Plain")));
  RunFrames(1);
  // Read this as one run of Starts and three passes, each in creation order F, U, Doomed, P, L,
  // Plain, leaving out those without that callback. The Update pass, for example, skips F and L
  // and runs U, Doomed, P, Plain.
  EXPECT_EQ(log.InFrame(1), (Strings{"F.Start", "U.Start", "Doomed.Start", "P.Start", "L.Start", "Plain.Start",
                                      "F.FixedUpdate", "Doomed.FixedUpdate", "Plain.FixedUpdate", "U.Update",
                                      "Doomed.Update", "P.Update", "Plain.Update", "Doomed.LateUpdate", "L.LateUpdate",
                                      "Plain.LateUpdate"}));
  // A component gone from the middle, and one added at the end, keep the others' order.
  engine::Destroy(doomed->gameObject());
  // Doomed is flushed at the end of this frame, so U2 joins a list that already has a gap in the
  // middle.
  RunFrames(1);
  GameObject::Create("U2")->AddComponent<UpdateFromBase>(log, "U2");
  RunFrames(1);
  // U2 comes first in the list only because Starts precede the passes; among the Updates it is
  // last, behind Plain.
  EXPECT_EQ(log.InFrame(3), (Strings{"U2.Start", "F.FixedUpdate", "Plain.FixedUpdate", "U.Update", "P.Update",
                                      "Plain.Update", "U2.Update", "L.LateUpdate", "Plain.LateUpdate"}));
}

// A component enabled during a pass, by a component before it or after it in the order: the pass
// starts it where it reaches it, though it has no frame callback at all, as if every component
// were visited; one the pass has gone past starts in the next pass that starts components.
struct EnableCase {
  const char* phase;
  const char* by;  // "First" or "Last", either side of the idle component
  int frame;       // the frame whose calls are listed
  Strings calls;
};

// Names both the phase and the enabling side, since several cases share a phase.
void PrintTo(const EnableCase& c, std::ostream* out) { *out << c.phase << " by " << c.by; }

class EnabledDuringAPass : public Lifecycle, public ::testing::WithParamInterface<EnableCase> {};

TEST_P(EnabledDuringAPass, StartsWhereThePassReachesIt) {
  const EnableCase& c = GetParam();
  StopHost();
  StartHost(WithDelta(0.02));  // one fixed step every frame
  auto* first = MakeProbed(log, "First");
  auto idle = GameObject::CreateDetached("Idle");
  // An inactive object still takes its place in the order when attached, so Idle sits between
  // First and Last without being awoken until the hook switches it on in frame 2.
  idle->SetActive(false);
  idle->AddComponent<Logged>(log, "Idle");
  Handle<GameObject> idleObject = GameObject::Attach(std::move(idle), nullptr);
  auto* last = MakeProbed(log, "Last");
  (std::string(c.by) == "First" ? first : last)->On(c.phase, [&](Probe&) {
    if (engine::Time::frameCount() == 2) idleObject->SetActive(true);
  });
  RunFrames(3);
  EXPECT_EQ(log.InFrame(c.frame), c.calls);
  // Three frames reach past the latest expected Start, and the count shows that Idle is not
  // started a second time by a later pass.
  EXPECT_EQ(log.Count("Idle", "Start"), 1);
}

// The order is First, Idle, Last. If First enables Idle in FixedUpdate, the pass has yet to reach
// it and starts it there. If Last does, the pass is already beyond it, so the Update pass starts
// it between First and Last. Enabled by Last in Update, it waits for frame 3, ahead of the fixed
// step. The LateUpdate pass starts nothing: even when First enables Idle before its turn, Start
// comes in frame 3.
INSTANTIATE_TEST_SUITE_P(
    Phases, EnabledDuringAPass,
    ::testing::Values(
        EnableCase{"FixedUpdate", "First", 2,
                   {"First.FixedUpdate", "Idle.Start", "Last.FixedUpdate", "First.Update", "Last.Update",
                    "First.LateUpdate", "Last.LateUpdate"}},
        EnableCase{"FixedUpdate", "Last", 2,
                   {"First.FixedUpdate", "Last.FixedUpdate", "First.Update", "Idle.Start", "Last.Update",
                    "First.LateUpdate", "Last.LateUpdate"}},
        EnableCase{"Update", "First", 2,
                   {"First.FixedUpdate", "Last.FixedUpdate", "First.Update", "Idle.Start", "Last.Update",
                    "First.LateUpdate", "Last.LateUpdate"}},
        EnableCase{"Update", "Last", 3,
                   {"Idle.Start", "First.FixedUpdate", "Last.FixedUpdate", "First.Update", "Last.Update",
                    "First.LateUpdate", "Last.LateUpdate"}},
        EnableCase{"LateUpdate", "First", 3,
                   {"Idle.Start", "First.FixedUpdate", "Last.FixedUpdate", "First.Update", "Last.Update",
                    "First.LateUpdate", "Last.LateUpdate"}}),
    [](const auto& info) { return std::string(info.param.phase) + "By" + info.param.by; });

TEST_F(Lifecycle, PauseAndQuitReachEnabledComponents) {
  auto* a = MakeProbed(log, "A");
  auto* off = MakeProbed(log, "Off");
  // Off has been awoken but is disabled, so its absence from the expected calls shows that pausing
  // skips disabled components.
  off->SetEnabled(false);
  RunFrames(1);
  log.Clear();
  host().Pause();
  // Pausing a paused host changes nothing, so A gets a single Pause and one Resume is enough to
  // undo both calls.
  host().Pause();
  host().Resume();
  EXPECT_EQ(log.Calls(), (Strings{"A.Pause", "A.Unpause"}));
  log.Clear();
  // Taken before Quit, which destroys the object and leaves the plain pointer dangling. The handle
  // can still be asked afterwards.
  Handle<GameObject> h(a->gameObject());
  host().Quit();
  // Quit reaches the component before the teardown does, while its object still exists; OnDestroy
  // appears later in the same log.
  EXPECT_EQ(log.Calls().front(), "A.Quit");
  EXPECT_NE(log.IndexOf("A.OnDestroy"), -1);
  EXPECT_FALSE(h);
}

}  // namespace
