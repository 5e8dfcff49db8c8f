#pragma once
// Furniture with its own animators: a seated character's interaction starts their "Play" state,
// and the furniture goes back to "Idle" when the character leaves.
#include "engine/core/Component.h"
#include "world/characters/SpineAnim.h"

class CharacterController;

class SpineFurniture : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  virtual void PlayInteraction(CharacterController* character, SpineAnim anim);
  virtual void PlayIdle(CharacterController* character, SpineAnim anim);
};
