#pragma once
// A 2D light as state: its intensity and colour, and whether it shines (the behaviour's enabled
// flag, while its object is active). Nothing is lit.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light2D : public Component {
 public:
  float intensity = 1.0f;
  Color color = Color::White();

  template <class V>
  void Visit(V& v) {
    v("intensity", intensity);
    v("color", color);
  }

  bool IsShining() const { return IsActiveAndEnabled() && intensity > 0; }
};

}  // namespace engine
