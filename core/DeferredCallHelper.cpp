/*
 * Lets code that is not a component wait across frames by running its coroutines on one persistent
 * host component. The delay and skip calls wrap their callback in a routine that raises a shared
 * delaying flag, waits, runs the callback and lowers the flag one frame later.
 */
#include "core/DeferredCallHelper.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "state/GameManager.h"

namespace {

class DeferredCallHost : public engine::Component {};

engine::Handle<engine::Component> g_host;

}  // namespace

bool DeferredCallHelper::isDelaying_ = false;

void DeferredCallHelper::OnProgramLoad() {
  isDelaying_ = false;
  auto* go = engine::GameObject::Create("DeferredCallHelper");
  g_host = engine::Handle<engine::Component>(go->AddComponent<DeferredCallHost>());
  engine::DontDestroyOnLoad(go);
}

engine::Component* DeferredCallHelper::Host() {
  // An empty handle makes the host on demand, which also lowers the delaying flag, so routines can
  // be started before program load has run.
  if (!g_host) OnProgramLoad();
  return g_host.Get();
}

engine::RoutineHandle DeferredCallHelper::StartRoutine(engine::Routine routine) {
  return Host()->StartRoutine(std::move(routine));
}

void DeferredCallHelper::StopRoutine(const engine::RoutineHandle& handle) {
  // Tests the handle instead of calling Host(), so a stop request never creates a host.
  if (g_host) g_host->StopRoutine(handle);
}

void DeferredCallHelper::DelayCallBack(float delay, std::function<void()> callback, bool isTouchBlock) {
  StartRoutine(DelayRoutine(delay, std::move(callback), isTouchBlock));
}

void DeferredCallHelper::SkipFrame(std::function<void()> callback, int skipNum) {
  StartRoutine(SkipRoutine(std::move(callback), skipNum));
}

engine::Routine DeferredCallHelper::DelayRoutine(float delay, std::function<void()> callback, bool isTouchBlock) {
  isDelaying_ = true;
  if (isTouchBlock) Managers::Game().SetIsTouchBlock(true);
  co_await engine::WaitSeconds{delay};
  // A failing callback still lifts the touch block and the delaying flag.
  try {
    if (callback) callback();
  } catch (...) {
    if (isTouchBlock) Managers::Game().SetIsTouchBlock(false);
    isDelaying_ = false;
    throw;
  }
  if (isTouchBlock) Managers::Game().SetIsTouchBlock(false);
  // The flag stays up one frame after the callback, so other code running in the callback's frame
  // still sees IsDelaying() as true, though touch is already open again.
  co_await engine::NextFrame();
  isDelaying_ = false;
}

engine::Routine DeferredCallHelper::SkipRoutine(std::function<void()> callback, int skipNum) {
  isDelaying_ = true;
  // With skipNum 2 the callback runs after two frames and the flag drops after a third; with 0 or
  // less the loop is skipped and the callback runs without waiting.
  for (int i = 0; i < skipNum; ++i) co_await engine::NextFrame();
  try {
    if (callback) callback();
  } catch (...) {
    isDelaying_ = false;
    throw;
  }
  co_await engine::NextFrame();
  isDelaying_ = false;
}
