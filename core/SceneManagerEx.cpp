/*
 * Passes scene changes to one LoadingController, looked up or created with its canvas on first
 * need and kept in a handle.
 */
#include "core/SceneManagerEx.h"

#include "core/Managers.h"
#include "core/ResourceManager.h"
#include "engine/host/Engine.h"
#include "server/LoadingController.h"

void SceneManagerEx::LoadScene(SceneType sceneType) {
  // Set before loading starts, so during the change it already names the destination while
  // IsActiveScene still follows the engine's active scene.
  CurrentSceneType = sceneType;
  if (!controller_) {
    engine::GameObject* go = engine::GameObject::FindGlobal("Canvas - LoadingUI(Clone)");
    if (!go) go = Managers::Resource().Instantiate("UI/Canvas/Canvas - LoadingUI");
    if (go) controller_ = engine::Handle<LoadingController>(go->GetComponent<LoadingController>());
  }
  if (controller_) controller_->LoadScene(sceneType);
}

bool SceneManagerEx::IsActiveScene(SceneType scene) const {
  engine::Scene* active = engine::Engine::Get().scenes.ActiveScene();
  return active && active->buildIndex() == static_cast<int>(scene);
}
