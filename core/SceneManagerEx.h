#pragma once
// Which scene the game is in or going to, scene changes through the loading screen, and the
// one-shot action called once the new scene has settled.
#include <functional>

#include "core/SceneType.h"
#include "engine/core/Object.h"

class LoadingController;

class SceneManagerEx {
 public:
  SceneType CurrentSceneType = SceneType::Title;
  // Called 2 s after the requested scene has loaded, then reset.
  std::function<void()> OnSceneLoaded;

  void LoadScene(SceneType sceneType);
  // True when the engine's active scene has the build index of scene.
  bool IsActiveScene(SceneType scene) const;
  LoadingController* Controller() const { return controller_.Get(); }

 private:
  engine::Handle<LoadingController> controller_;
};
