#pragma once
// Runs the lifecycle of every scene object: the lifecycle calls, the per-frame passes and deferred
// destruction.
#include <cstddef>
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
  template <class F>
  void ForEachEligible(bool startPending, F f);
  void Compact();
  void MarkActive(GameObject* go, std::vector<Handle<GameObject>>& woken);
  void RunActivation(const std::vector<Handle<GameObject>>& woken);
  void CallDestroyCallbacks(GameObject* go);
  void DisableTree(GameObject* go);
  void DestroyTree(GameObject* go);
  void MarkDestroyRequested(GameObject* go);

  std::vector<Component*> components_;
  std::size_t liveComponents_ = 0;
  bool needsCompaction_ = false;
  std::vector<Handle<Component>> pendingStarts_;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  bool shuttingDown_ = false;
};

}  // namespace engine
