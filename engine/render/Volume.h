#pragma once
// A post-processing volume as state: the profile it applies and the weight with which it blends
// in (0..1) while enabled. Nothing is drawn.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Volume : public Component {
 public:
  float weight = 1.0f;
  float priority = 0.0f;
  std::string profile;

  template <class V>
  void Visit(V& v) {
    v("weight", weight);
    v("priority", priority);
    v("profile", profile);
  }

  // The weight it applies now: its own while enabled on an active object, else 0.
  float EffectiveWeight() const { return IsActiveAndEnabled() ? weight : 0.0f; }
};

}  // namespace engine
