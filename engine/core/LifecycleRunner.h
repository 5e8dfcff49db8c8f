#pragma once
// Runs the lifecycle of every scene object: the lifecycle calls, the per-frame passes and deferred
// destruction.
//
// Each frame pass (FixedUpdate, Update, LateUpdate) goes through the live components in the order
// they were registered, and calls only those whose class has that callback (Component::Make). A
// component enabled but not yet started gets its Start where the pass reaches it, whether or not
// it has the pass's callback, as if every component were visited: the fixed and frame passes start
// them, LateUpdate passes over them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class LifecycleRunner {
 public:
  LifecycleRunner() = default;
  LifecycleRunner(const LifecycleRunner&) = delete;
  ~LifecycleRunner();

  // Lifecycle bookkeeping, called by GameObject.
  void Register(Component* c);
  void Unregister(Component* c);
  void UpdateHierarchyActive(GameObject* go, bool parentActive);
  // Activates live roots together: every tree is marked active before the first Awake.
  void ActivateRoots(const std::vector<GameObject*>& roots);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void NoteEnabled(Component* c);

  void RequestDestroy(GameObject* go);
  void RequestDestroy(Component* c);
  void DestroyNow(GameObject* go);
  void DestroyNow(Component* c);

  // Frame passes.
  void RunPendingStarts();
  void FixedUpdateAll();
  void UpdateAll();
  void LateUpdateAll();
  void FlushDestroyed();
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  std::size_t ComponentCount() const { return liveComponents_; }
  // Destroys every object of every scene at once (host shutdown).
  void Shutdown();

 private:
  // The components a pass must start as it reaches them (indices below its end, in order) and
  // where it is; a component enabled during the pass further on joins them.
  struct Pass {
    std::size_t end = 0;
    std::size_t cursor = 0;
    std::size_t next = 0;  // the first of starts not yet reached
    std::vector<std::size_t> starts;
  };
  enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kPhaseCount };
  template <class F>
  void RunPass(Phase phase, bool startPending, F f);
  void Compact();
  void MarkActive(GameObject* go, std::vector<Handle<GameObject>>& woken);
  void RunActivation(const std::vector<Handle<GameObject>>& woken);
  void CallDestroyCallbacks(GameObject* go);
  void DisableTree(GameObject* go);
  void DestroyTree(GameObject* go);
  void MarkDestroyRequested(GameObject* go);

  std::vector<Component*> components_;
  // Per phase, the indices into components_ of those whose class has its callback, ascending.
  std::vector<std::size_t> phases_[kPhaseCount];
  Pass* pass_ = nullptr;  // the fixed or frame pass under way, which starts components
  std::size_t liveComponents_ = 0;
  bool needsCompaction_ = false;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  bool shuttingDown_ = false;
};

}  // namespace engine
