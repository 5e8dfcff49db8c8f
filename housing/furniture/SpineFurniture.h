#pragma once
// Furniture animated while a character uses it: a seated character's interaction restarts every
// animator in "Play", and its release in "Idle". A tap punches and selects without the base's
// scene or tutorial gate.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/Furniture.h"
#include "world/characters/SpineAnim.h"

class CharacterController;

class SpineFurniture : public Furniture {
 public:
  std::vector<engine::Handle<engine::Animator>> _animators;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_animators", _animators);
  }

  void Selected() override;
  virtual void PlayIdle(CharacterController* character, SpineAnim anim);
  virtual void PlayInteraction(CharacterController* character, SpineAnim anim);

 protected:
  // Every animator restarted in a state, from its start.
  void PlayAll(std::string_view state);
};

// A turtle: skeleton furniture with nothing of its own.
class Furniture_Turtle_015 : public SpineFurniture {
 public:
  template <class V>
  void Visit(V& v) {
    SpineFurniture::Visit(v);
  }
};
