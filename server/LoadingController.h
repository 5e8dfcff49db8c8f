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
  SceneType RequestedType() const { return type_; }
  // The game is in the scene: it is the engine's active scene, no scene change is under way and
  // the scene manager has it as the current scene (the runner's "the town is entered").
  static bool IsInScene(SceneType type);

  // How long activation is held after 90 % progress, and the settle time after the load.
  static constexpr double kActivationHold = 1.0;
  static constexpr double kSettleTime = 2.0;

 private:
  engine::Routine LoadRoutine(SceneType type);
  engine::Routine SettleRoutine();
  void OnEngineSceneLoaded(engine::Scene& scene);
  SceneType type_ = SceneType::Title;
};
