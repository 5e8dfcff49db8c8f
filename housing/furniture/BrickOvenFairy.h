#pragma once
// The fairy figure of the brick oven: its animation's event LineMovement sets the trigger
// "Movement" on the line animator.
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class BrickOvenFairy : public engine::Component {
 public:
  engine::Handle<engine::Animator> _lineAnim;

  template <class V>
  void Visit(V& v) {
    v("_lineAnim", _lineAnim);
  }

  void LineMovement();
};
