#pragma once
// Scales content by how much larger the screen's canvas is than the reference resolution: when it
// starts, its scale becomes (s, s, 1), s the larger of the canvas's width over the reference width
// and its height over the reference height.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class ResolutionScaler : public engine::Component {
 public:
  engine::Vector2 defaultResolution{1920, 1080};

  template <class V>
  void Visit(V& v) {
    v("defaultResolution", defaultResolution);
  }

  void Start() override { AdjustScale(); }
  void AdjustScale();
};
