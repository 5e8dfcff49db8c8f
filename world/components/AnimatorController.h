#pragma once
// An animation's end hook: Hide hides its own object.
#include "engine/core/Component.h"

class AnimatorController : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void Hide();
};
