#include "engine/core/LifecycleRunner.h"

#include <exception>

#include "engine/host/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A component's own exception must not stop the frame: it is logged, as the engine does.
template <class F>
void Guarded(Component* c, const char* what, F f) {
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

void LifecycleRunner::Register(Component* c) {
  if (c->lifecycleIndex_ != static_cast<std::size_t>(-1)) return;
  c->lifecycleIndex_ = components_.size();
  components_.push_back(c);
  ++liveComponents_;
}

void LifecycleRunner::Unregister(Component* c) {
  if (c->lifecycleIndex_ == static_cast<std::size_t>(-1)) return;
  if (c->lifecycleIndex_ < components_.size() && components_[c->lifecycleIndex_] == c) {
    components_[c->lifecycleIndex_] = nullptr;
    needsCompaction_ = true;
    --liveComponents_;
  }
  c->lifecycleIndex_ = static_cast<std::size_t>(-1);
  if (Engine* e = Engine::Current()) e->scheduler.StopAll(c);
}

void LifecycleRunner::ActivateComponent(Component* c) {
  GameObject* go = c->owner_;
  if (!c->awoken_) {
    c->awoken_ = true;
    Guarded(c, "Awake", [&] { c->Awake(); });
  }
  if (c->destroyRequested_ || !go->activeInHierarchy() || !c->enabled_ || c->enableCalled_) return;
  c->enableCalled_ = true;
  Guarded(c, "OnEnable", [&] { c->OnEnable(); });
  NoteEnabled(c);
}

void LifecycleRunner::NoteEnabled(Component* c) {
  if (!c->started_) pendingStarts_.emplace_back(c);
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
  if (now == go->activeInHierarchy_) return;
  if (now) {
    std::vector<Handle<GameObject>> woken;
    MarkActive(go, woken);
    RunActivation(woken);
    return;
  }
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
  woken.emplace_back(go);
  for (const auto& ch : go->children_)
    if (ch->activeSelf_ && ch->live_ && !ch->destroyRequested_ && !ch->activeInHierarchy_) MarkActive(ch.get(), woken);
}

void LifecycleRunner::RunActivation(const std::vector<Handle<GameObject>>& woken) {
  for (const auto& h : woken) {
    for (std::size_t i = 0; h && h->activeInHierarchy_ && i < h->components_.size(); ++i) {
      Component* c = h->components_[i].get();
      if (!c->destroyRequested_) ActivateComponent(c);  // turned off again from a callback: the loop ends
    }
  }
}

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
  Unregister(c);
  auto& list = go->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      list.erase(it);
      break;
    }
  }
}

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
// over them: one made during this frame's Update starts (and updates) next frame.
template <class F>
void LifecycleRunner::ForEachEligible(bool startPending, F f) {
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->enableCalled_ || c->destroyRequested_) continue;
    if (!c->started_) {
      if (!startPending) continue;
      c->started_ = true;
      Guarded(c, "Start", [&] { c->Start(); });
      if (components_[i] != c || !c->enableCalled_ || c->destroyRequested_) continue;
    }
    f(c);
  }
}

void LifecycleRunner::FixedUpdateAll() {
  ForEachEligible(true, [](Component* c) { Guarded(c, "FixedUpdate", [&] { c->FixedUpdate(); }); });
}

void LifecycleRunner::UpdateAll() {
  ForEachEligible(true, [](Component* c) { Guarded(c, "Update", [&] { c->Update(); }); });
}

void LifecycleRunner::LateUpdateAll() {
  ForEachEligible(false, [](Component* c) { Guarded(c, "LateUpdate", [&] { c->LateUpdate(); }); });
}

void LifecycleRunner::FlushDestroyed() {
  // Destroys requested during this flush (from OnDestroy) are handled in the same flush.
  for (std::size_t i = 0; i < destroyComponents_.size() || i < destroyObjects_.size(); ++i) {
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
  std::size_t j = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!components_[i]) continue;
    components_[i]->lifecycleIndex_ = j;
    components_[j++] = components_[i];
  }
  components_.resize(j);
  needsCompaction_ = false;
}

void LifecycleRunner::BroadcastPause(bool paused) {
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
