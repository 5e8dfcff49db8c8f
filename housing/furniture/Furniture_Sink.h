#pragma once
// A sink: a tap punches and selects it, restarts its animator in "WaterShot" and, 0.22 s later,
// emits 5 bubbles.
#include "engine/animation/Animator.h"
#include "engine/core/HandleJson.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_Sink : public Furniture_Basic {
 public:
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::ParticleSystem> _bubbleEffect;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_animator", _animator);
    v("_bubbleEffect", _bubbleEffect);
  }

  void Awake() override;
  void OnDestroy() override;
  void Selected() override;
  void Deselected() override;

 private:
  engine::tween::TweenPtr _bubbleTween;
};
