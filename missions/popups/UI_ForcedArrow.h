#pragma once
// Keeps its target hidden every frame while its own object is active in the scene.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/HandleJson.h"

class UI_ForcedArrow : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _forcedTarget;

  template <class V>
  void Visit(V& v) {
    v("_forcedTarget", _forcedTarget);
  }

  void Update() override;
};
