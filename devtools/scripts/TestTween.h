#pragma once
// When it starts: its own object spirals about where it stands (1 s, expanding at 1 unit a
// second, 10 turns, no depth), again and again.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class TestTween : public engine::Component {
 public:
  engine::tween::TweenPtr _chewyTween;

  template <class V>
  void Visit(V&) {}

  void Start() override;
  void OnDestroy() override;
};
