/*
 * Queues initialisation callbacks and runs them from one frame hook, registered by the first Init
 * and reused afterwards. IsInitialized turns true in that hook, not in Init itself, and the
 * configured success is read at that moment.
 */
#include "engine/platform/SocialSdk.h"

#include <vector>

#include "engine/host/Engine.h"

namespace engine::platform {
namespace {

struct SocialStore {
  bool initialized = false;
  bool succeeds = true;
  int initCalls = 0;
  int activations = 0;
  std::function<void(bool)> hide;
  std::vector<std::function<void()>> pending;
  int hook = 0;
};

SocialStore& Store() { return Engine::Get().Service<SocialStore>(); }

}  // namespace

bool SocialSdk::IsInitialized() { return Store().initialized; }

void SocialSdk::Init(std::function<void()> initCallback, std::function<void(bool)> hideCallback) {
  SocialStore& s = Store();
  ++s.initCalls;
  // Takes effect at once and replaces the callback of an earlier Init, so HideGame reaches the
  // latest one.
  s.hide = std::move(hideCallback);
  s.pending.push_back(std::move(initCallback));
  if (s.hook) return;
  SocialStore* store = &s;
  s.hook = Engine::Get().AddFrameHook([store] {
    if (store->pending.empty()) return;
    // Set before the callbacks run, so they can test IsInitialized to learn the outcome. A failing
    // run leaves the flag as it was, so an earlier success stands.
    if (store->succeeds) store->initialized = true;
    auto callbacks = std::move(store->pending);
    store->pending.clear();
    for (auto& f : callbacks)
      if (f) f();
  });
}

void SocialSdk::ActivateApp() { ++Store().activations; }
void SocialSdk::SetInitSucceeds(bool succeeds) { Store().succeeds = succeeds; }
int SocialSdk::InitCalls() { return Store().initCalls; }
int SocialSdk::ActivateAppCount() { return Store().activations; }

void SocialSdk::HideGame(bool isGameShown) {
  if (auto& hide = Store().hide) hide(isGameShown);
}

}  // namespace engine::platform
