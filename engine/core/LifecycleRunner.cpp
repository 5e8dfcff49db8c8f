/*
 * Drives components from Awake to OnDestroy and keeps the list that the frame passes walk.
 * Registering gives a component a slot in components_; activation runs Awake and OnEnable and
 * queues a first Start, which RunPass or RunPendingStarts delivers later. Destruction is either
 * requested, with the target flagged now and destroyed in FlushDestroyed, or immediate through
 * DestroyNow. Callbacks can change the scene in the middle of a walk, so the code holds Handles,
 * loops by index and tests state again after calls. Slots emptied by Unregister stay in place
 * until Compact renumbers them, which must not happen inside a pass.
 */
#include "engine/core/LifecycleRunner.h"

#include <algorithm>
#include <exception>

#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A component's own exception must not stop the frame: it is logged, as the engine does.
template <class F>
void Guarded(Component* c, const char* what, F f) {
  // Callers set awoken_, started_ or enableCalled_ before coming here, so a callback that throws
  // still counts as done and is not repeated.
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogError(std::string(what) + " of " + c->name() + " threw: " + e.what());
  } catch (...) {
    Debug::LogError(std::string(what) + " of " + c->name() + " threw");
  }
}

}  // namespace

LifecycleRunner::~LifecycleRunner() = default;

namespace {
// Indexed by Phase, so the order must match that enum.
constexpr std::uint8_t kPhaseCallback[] = {kFixedUpdateCallback, kUpdateCallback, kLateUpdateCallback};
// The largest size_t: as "no index" it loses every std::min against a real index, which the merge
// in RunPass relies on.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
}  // namespace

// New indices go at the end, which keeps each phases_ list ascending without sorting. A component
// that already has an index is left alone.
void LifecycleRunner::Register(Component* c) {
  if (c->lifecycleIndex_ != kNone) return;
  c->lifecycleIndex_ = components_.size();
  components_.push_back(c);
  for (int p = 0; p < kPhaseCount; ++p)
    if (c->frameCallbacks_ & kPhaseCallback[p]) phases_[p].push_back(c->lifecycleIndex_);
  ++liveComponents_;
}

void LifecycleRunner::Unregister(Component* c) {
  if (c->lifecycleIndex_ == kNone) return;
  if (c->lifecycleIndex_ < components_.size() && components_[c->lifecycleIndex_] == c) {
    // The slot is emptied, not erased: a running pass and the phases_ lists hold indices that must
    // keep pointing at the same components.
    components_[c->lifecycleIndex_] = nullptr;
    needsCompaction_ = true;
    --liveComponents_;
  }
  c->lifecycleIndex_ = kNone;
  if (Engine* e = Engine::Current()) e->scheduler.StopAll(c);
}

// Awake runs once, even for a component that is not enabled; OnEnable also needs the object active
// and the component enabled.
void LifecycleRunner::ActivateComponent(Component* c) {
  GameObject* go = c->owner_;
  if (!c->awoken_) {
    c->awoken_ = true;
    Guarded(c, "Awake", [&] { c->Awake(); });
  }
  // Tested after Awake because Awake may itself have disabled, deactivated or destroyed something.
  // enableCalled_ keeps OnEnable and OnDisable paired.
  if (c->destroyRequested_ || !go->activeInHierarchy() || !c->enabled_ || c->enableCalled_) return;
  c->enableCalled_ = true;
  Guarded(c, "OnEnable", [&] { c->OnEnable(); });
  NoteEnabled(c);
}

void LifecycleRunner::NoteEnabled(Component* c) {
  if (c->started_) return;
  // A component switched off and on before its Start is queued twice; the started_ checks make the
  // second entry harmless.
  pendingStarts_.emplace_back(c);
  // Enabled during a pass further on than it is: the pass starts it when it gets there.
  const std::size_t i = c->lifecycleIndex_;
  // With the cursor at 3 and end at 10, a component at index 7 joins this pass, while one at index
  // 2 was already passed and only waits in pendingStarts_.
  if (Pass* p = pass_; p && i != kNone && i > p->cursor && i < p->end) {
    // The search begins at next since earlier entries are already consumed; inserting in order
    // keeps the merge sorted.
    auto at = std::lower_bound(p->starts.begin() + static_cast<std::ptrdiff_t>(p->next), p->starts.end(), i);
    if (at == p->starts.end() || *at != i) p->starts.insert(at, i);
  }
}

void LifecycleRunner::DeactivateComponent(Component* c) {
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    Guarded(c, "OnDisable", [&] { c->OnDisable(); });
  }
  // Routines stop with their host's object going inactive.
  Engine::Get().scheduler.StopAll(c);
}

void LifecycleRunner::UpdateHierarchyActive(GameObject* go, bool parentActive) {
  const bool now = parentActive && go->activeSelf_ && go->live_ && !go->destroyRequested_;
  // An unchanged state ends the recursion, so a child that was already inactive gets no second
  // OnDisable.
  if (now == go->activeInHierarchy_) return;
  if (now) {
    std::vector<Handle<GameObject>> woken;
    MarkActive(go, woken);
    RunActivation(woken);
    return;
  }
  // Cleared before the callbacks, so OnDisable already sees the object as inactive.
  go->activeInHierarchy_ = false;
  for (std::size_t i = 0; i < go->components_.size(); ++i) DeactivateComponent(go->components_[i].get());
  for (std::size_t i = 0; i < go->children_.size(); ++i) UpdateHierarchyActive(go->children_[i].get(), false);
}

void LifecycleRunner::ActivateRoots(const std::vector<GameObject*>& roots) {
  std::vector<Handle<GameObject>> woken;
  for (GameObject* r : roots)
    if (r->activeSelf_ && r->live_ && !r->destroyRequested_ && !r->activeInHierarchy_) MarkActive(r, woken);
  RunActivation(woken);
}

// The whole tree counts as active before the first call, so an Awake sees its active children
// (and, for a scene load, every object of the scene).
void LifecycleRunner::MarkActive(GameObject* go, std::vector<Handle<GameObject>>& woken) {
  go->activeInHierarchy_ = true;
  // Parents are added before their children, and RunActivation follows this order for Awake and
  // OnEnable.
  woken.emplace_back(go);
  for (const auto& ch : go->children_)
    if (ch->activeSelf_ && ch->live_ && !ch->destroyRequested_ && !ch->activeInHierarchy_) MarkActive(ch.get(), woken);
}

void LifecycleRunner::RunActivation(const std::vector<Handle<GameObject>>& woken) {
  for (const auto& h : woken) {
    // The handle and the active flag are read again for each component, since the previous
    // callback may have destroyed or deactivated the object.
    for (std::size_t i = 0; h && h->activeInHierarchy_ && i < h->components_.size(); ++i) {
      Component* c = h->components_[i].get();
      if (!c->destroyRequested_) ActivateComponent(c);  // turned off again from a callback: the loop ends
    }
  }
}

// Flags the whole subtree, so a later request for a descendant returns early and only the top
// object is queued.
void LifecycleRunner::MarkDestroyRequested(GameObject* go) {
  go->destroyRequested_ = true;
  for (auto& c : go->components_) c->destroyRequested_ = true;
  for (auto& ch : go->children_) MarkDestroyRequested(ch.get());
}

void LifecycleRunner::RequestDestroy(GameObject* go) {
  if (go->destroyRequested_) return;
  MarkDestroyRequested(go);
  destroyObjects_.emplace_back(go);
}

void LifecycleRunner::RequestDestroy(Component* c) {
  if (c->destroyRequested_) return;
  c->destroyRequested_ = true;
  destroyComponents_.emplace_back(c);
}

// The tree goes inactive first (every OnDisable), then every awoken component gets OnDestroy.
void LifecycleRunner::CallDestroyCallbacks(GameObject* go) {
  DisableTree(go);
  DestroyTree(go);
}

// Descends into inactive objects too; enableCalled_ decides who gets OnDisable. Routines are
// stopped afterwards, in DestroyTree.
void LifecycleRunner::DisableTree(GameObject* go) {
  go->activeInHierarchy_ = false;
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->enableCalled_) {
      c->enableCalled_ = false;
      Guarded(c, "OnDisable", [&] { c->OnDisable(); });
    }
  }
  for (std::size_t i = 0; i < go->children_.size(); ++i) DisableTree(go->children_[i].get());
}

void LifecycleRunner::DestroyTree(GameObject* go) {
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    Engine::Get().scheduler.StopAll(c);
    if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
  }
  for (std::size_t i = 0; i < go->children_.size(); ++i) DestroyTree(go->children_[i].get());
}

void LifecycleRunner::DestroyNow(GameObject* go) {
  Handle<GameObject> h(go);
  MarkDestroyRequested(go);
  CallDestroyCallbacks(go);
  if (!h) return;  // already gone through a callback
  // Detaching moves ownership here, so the tree is out of its parent's list before its destructor
  // runs.
  auto self = go->DetachFromParent();
  self.reset();  // destructor unregisters components and frees the tree
}

void LifecycleRunner::DestroyNow(Component* c) {
  Handle<Component> h(c);
  c->destroyRequested_ = true;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    Guarded(c, "OnDisable", [&] { c->OnDisable(); });
  }
  Engine::Get().scheduler.StopAll(c);
  if (c->awoken_) Guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
  if (!h) return;
  GameObject* go = c->owner_;
  // Must come before the erase below, which frees the component: otherwise components_ would keep
  // a pointer to freed memory.
  Unregister(c);
  auto& list = go->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      list.erase(it);
      break;
    }
  }
}

// A Start that enables further components appends to the list, and this loop reaches them too.
// Entries skipped as disabled are dropped by the clear, but enabling them again queues them anew.
void LifecycleRunner::RunPendingStarts() {
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    Component* c = pendingStarts_[i].Get();
    if (!c || c->started_ || !c->enableCalled_ || c->destroyRequested_) continue;
    c->started_ = true;
    Guarded(c, "Start", [&] { c->Start(); });
  }
  pendingStarts_.clear();
}

// Components not yet started get Start first in the fixed and frame updates. LateUpdate passes
// over them: one made during this frame's Update starts (and updates) next frame. Those to start
// are the components enabled since the frame's pending starts ran (pendingStarts_), and any the
// pass itself enables further on; a pass visits them and the components with its callback, merged
// in registration order.
template <class F>
void LifecycleRunner::RunPass(Phase phase, bool startPending, F f) {
  Pass pass;
  pass.end = components_.size();
  if (startPending) {
    for (const Handle<Component>& h : pendingStarts_)
      if (Component* c = h.Get(); c && !c->started_ && c->enableCalled_ && !c->destroyRequested_ && c->lifecycleIndex_ < pass.end)
        pass.starts.push_back(c->lifecycleIndex_);
    // pendingStarts_ is in order of enabling and may hold duplicates; the merge needs ascending,
    // unique indices.
    std::sort(pass.starts.begin(), pass.starts.end());
    pass.starts.erase(std::unique(pass.starts.begin(), pass.starts.end()), pass.starts.end());
  }
  Pass* outer = pass_;
  // Null during LateUpdate, so NoteEnabled then only queues. The outer pass is put back at the
  // end.
  pass_ = startPending ? &pass : nullptr;
  const std::vector<std::size_t>& withCallback = phases_[phase];
  const std::uint8_t callback = kPhaseCallback[phase];
  for (std::size_t j = 0;;) {
    // Registered during the pass: past its end, not visited (nor anything after it in the list).
    const std::size_t a = j < withCallback.size() && withCallback[j] < pass.end ? withCallback[j] : kNone;
    const std::size_t b = pass.next < pass.starts.size() ? pass.starts[pass.next] : kNone;
    if (a == kNone && b == kNone) break;
    // Takes the smaller head of the two lists. With callbacks {1, 4} and starts {2, 4} the visits
    // are 1, 2, 4: both lists advance on 4, so it is visited once.
    const std::size_t i = std::min(a, b);
    if (a == i) ++j;
    if (b == i) ++pass.next;
    pass.cursor = i;
    Component* c = components_[i];
    if (!c || !c->enableCalled_ || c->destroyRequested_) continue;
    if (!c->started_) {
      if (!startPending) continue;
      c->started_ = true;
      Guarded(c, "Start", [&] { c->Start(); });
      // The slot is compared first because Start may have destroyed c, which must then not be
      // read.
      if (components_[i] != c || !c->enableCalled_ || c->destroyRequested_) continue;
    }
    // A component visited just for its Start may lack this phase's callback.
    if (c->frameCallbacks_ & callback) f(c);
  }
  pass_ = outer;
}

void LifecycleRunner::FixedUpdateAll() {
  RunPass(kFixedPhase, true, [](Component* c) { Guarded(c, "FixedUpdate", [&] { c->FixedUpdate(); }); });
}

void LifecycleRunner::UpdateAll() {
  RunPass(kUpdatePhase, true, [](Component* c) { Guarded(c, "Update", [&] { c->Update(); }); });
}

void LifecycleRunner::LateUpdateAll() {
  RunPass(kLatePhase, false, [](Component* c) { Guarded(c, "LateUpdate", [&] { c->LateUpdate(); }); });
}

void LifecycleRunner::FlushDestroyed() {
  // Destroys requested during this flush (from OnDestroy) are handled in the same flush.
  for (std::size_t i = 0; i < destroyComponents_.size() || i < destroyObjects_.size(); ++i) {
    // Handles come back null for targets that already went away, for example together with their
    // parent.
    if (i < destroyComponents_.size())
      if (Component* c = destroyComponents_[i].Get()) DestroyNow(c);
    if (i < destroyObjects_.size())
      if (GameObject* g = destroyObjects_[i].Get()) DestroyNow(g);
  }
  destroyComponents_.clear();
  destroyObjects_.clear();
  if (needsCompaction_) Compact();
}

void LifecycleRunner::Compact() {
  // Maps old indices to new ones. Slots {A, null, B} give {0, kNone, 1}, so a phase list {0, 1, 2}
  // becomes {0, 1}, still ascending.
  std::vector<std::size_t> moved(components_.size(), kNone);
  std::size_t j = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]) continue;
    moved[i] = j;
    components_[i]->lifecycleIndex_ = j;
    components_[j++] = components_[i];
  }
  components_.resize(j);
  for (std::vector<std::size_t>& list : phases_) {
    std::size_t k = 0;
    for (const std::size_t i : list)
      if (moved[i] != kNone) list[k++] = moved[i];
    list.resize(k);
  }
  needsCompaction_ = false;
}

void LifecycleRunner::BroadcastPause(bool paused) {
  // Collected as handles first, because a callback may register or destroy components while the
  // broadcast runs.
  std::vector<Handle<Component>> all;
  for (Component* c : components_)
    if (c && c->awoken_) all.emplace_back(c);
  for (auto& h : all)
    if (Component* c = h.Get(); c && c->enableCalled_)
      Guarded(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void LifecycleRunner::BroadcastQuit() {
  std::vector<Handle<Component>> all;
  for (Component* c : components_)
    if (c && c->awoken_) all.emplace_back(c);
  for (auto& h : all)
    if (Component* c = h.Get(); c && c->enableCalled_)
      Guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

void LifecycleRunner::Shutdown() {
  // Stops a nested call, made from an OnDestroy during the teardown, from starting over.
  if (shuttingDown_) return;
  shuttingDown_ = true;
  Engine* e = Engine::Current();
  if (e) {
    for (Scene* s : e->scenes.LoadedScenes()) {
      while (!s->roots().empty()) DestroyNow(s->roots().back().get());
    }
  }
  destroyObjects_.clear();
  destroyComponents_.clear();
  pendingStarts_.clear();
  Compact();
  shuttingDown_ = false;
}

}  // namespace engine
