#pragma once
// A layer that follows the main camera's moves by a factor per axis after each frame's updates:
// 1 keeps it fixed on screen, 0 fixed in the world.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

class ParallaxBackground : public engine::Component {
 public:
  engine::Vector2 _parallaxEffectMultiplier;

  template <class V>
  void Visit(V& v) {
    v("_parallaxEffectMultiplier", _parallaxEffectMultiplier);
  }

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Handle<engine::GameObject> _cameraTransform;
  engine::Vector3 _lastCameraPosition;
};
