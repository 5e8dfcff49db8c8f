/*
 * Holds the circle, its open size and the timings that the sequences use; starting and ending come
 * from TransitionBase.
 */
#pragma once
// The shrinking circle: a circular opening closes to nothing and opens again.
#include "core/transitions/TransitionBase.h"
#include "engine/core/HandleJson.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

class Transition_ShrinkingCircle : public TransitionBase {
 public:
  static constexpr float kCloseSeconds = 1.0f;
  static constexpr float kHoldSeconds = 0.2f;
  static constexpr float kOpenSeconds = 1.0f;

  engine::Handle<engine::ui::RectTransform> _circle;
  // The size where closing starts and opening ends. Set it before first use, when the opening
  // tween is built with it.
  engine::Vector2 _cauldronSize{3400, 3896};

  template <class V>
  void Visit(V& v) {
    v("_circle", _circle);
    v("_cauldronSize", _cauldronSize);
  }

 protected:
  void BuildSequences() override;
};
