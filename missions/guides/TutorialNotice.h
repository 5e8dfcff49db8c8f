#pragma once
// The tutorial notice panel: registers as TutorialManager::Notice; its panel is the object's first
// child. Hidden on the first frame when no tutorial runs.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class TutorialNotice : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _panel;

  void Awake() override;
  void Start() override;
  void Enable();
  void Disable();
};
