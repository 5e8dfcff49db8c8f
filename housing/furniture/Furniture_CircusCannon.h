#pragma once
// A circus cannon: a tap restarts every animator in "Play" and nothing else (no punch, no
// selection, no control buttons). Its firework component answers the shot animation's event.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/particles/ParticleSystem.h"
#include "housing/furniture/Furniture.h"

class Furniture_CircusCannon : public Furniture {
 public:
  std::vector<engine::Handle<engine::Animator>> _animators;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_animators", _animators);
  }

  void Selected() override;
};

class CircusCannon : public engine::Component {
 public:
  engine::Handle<engine::ParticleSystem> _fireworkEffect;

  template <class V>
  void Visit(V& v) {
    v("_fireworkEffect", _fireworkEffect);
  }

  // Emits 20 fireworks.
  void PlayEffect();
};
