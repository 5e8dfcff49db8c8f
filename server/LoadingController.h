#pragma once
// The loading screen: carries out every scene change and survives them.
#include <memory>

#include "core/SceneType.h"
#include "engine/core/Component.h"
#include "engine/scene/Scene.h"

class LoadingController : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  void LoadScene(SceneType type);
  SceneType RequestedType() const { return _loadSceneType; }
  // The game is in the scene: it is the engine's active scene, no scene change is under way and
  // the scene manager has it as the current scene (the runner's "the town is entered").
  static bool IsInScene(SceneType type);

  // How long activation is held after 90 % progress, and the settle time after the load.
  static constexpr double kActivationHold = 1.0;
  static constexpr double _loadingDelay = 2.0;

 private:
  engine::Routine LoadProcess(SceneType type);
  engine::Routine DelayLoaded();
  void LoadingCompleted(engine::Scene& scene);
  SceneType _loadSceneType = SceneType::Title;
};
