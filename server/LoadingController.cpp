/*
 * Changes scenes in two halves joined by the engine's sceneLoaded event. LoadScene records the
 * target, clears the managers and starts a routine that loads in the background and holds
 * activation. When the event reports the recorded scene, a second routine waits and then runs the
 * scene manager's one-time OnSceneLoaded action.
 */
#include "server/LoadingController.h"

#include <string>

#include "core/Managers.h"
#include "core/SceneManagerEx.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/host/Application.h"
#include "engine/host/Engine.h"

void LoadingController::Awake() {
  // The object must outlive the scene it replaces, since the routines and the sceneLoaded handler
  // belong to it.
  engine::DontDestroyOnLoad(gameObject());
  engine::Engine::Get().scenes.sceneLoaded.Add(this, [this](engine::Scene& s) { LoadingCompleted(s); });
}

void LoadingController::OnDestroy() {
  // Current() may give null here, so the handler is removed only while an engine exists.
  if (engine::Engine* e = engine::Engine::Current()) e->scenes.sceneLoaded.Remove(this);
}

bool LoadingController::IsInScene(SceneType type) {
  engine::Engine* e = engine::Engine::Current();
  if (!e || !Managers::Instance()) return false;
  engine::Scene* active = e->scenes.ActiveScene();
  return active && active->name() == SceneName(type) && !e->scenes.IsLoading() &&
         Managers::Scene().CurrentSceneType == type;
}

void LoadingController::LoadScene(SceneType type) {
  Managers::Data().IsDataLoading = true;
  // Set before the load starts, because LoadingCompleted compares the loaded scene's name with it.
  _loadSceneType = type;
  Managers::Clear();
  StartRoutine(LoadProcess(type));
}

engine::Routine LoadingController::LoadProcess(SceneType type) {
  auto op = engine::Engine::Get().scenes.LoadSceneAsync(SceneName(type));
  // With activation held, the load waits near 0.9 progress until the else branch below releases
  // it, kActivationHold seconds later.
  op->SetAllowSceneActivation(false);
  while (!op->isDone()) {
    if (op->progress() < 0.9f) {
      co_await engine::NextFrame();
    } else {
      co_await engine::WaitSeconds{kActivationHold};
      op->SetAllowSceneActivation(true);
      co_await engine::NextFrame();
    }
    // Without this exit the loop would go on forever for a load that can no longer finish.
    if (!engine::Engine::Get().scenes.IsLoading() && !op->isDone()) co_return;  // replaced or refused
  }
}

void LoadingController::LoadingCompleted(engine::Scene& scene) {
  // The event fires for other scenes too; only the requested one goes on.
  if (scene.name() != SceneName(_loadSceneType)) return;
  engine::Application::UnloadUnusedAssets();
  StartRoutine(DelayLoaded());
}

engine::Routine LoadingController::DelayLoaded() {
  co_await engine::WaitSeconds{_loadingDelay};
  auto& sm = Managers::Scene();
  if (sm.OnSceneLoaded) {
    // The action is taken out and the slot emptied before the call, so it runs once and may itself
    // set a new OnSceneLoaded that is not wiped afterwards.
    auto action = std::move(sm.OnSceneLoaded);
    sm.OnSceneLoaded = nullptr;
    action();
  }
}
