#pragma once
// A shop cat figure: from its start it grooms (its animator restarted in "Grooming") every 5 to 9
// whole seconds, drawn anew each time; a tap punches and selects it.
#include "engine/animation/Animator.h"
#include "engine/core/HandleJson.h"
#include "engine/tween/Tween.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_StoreCat : public Furniture_Basic {
 public:
  engine::Handle<engine::Animator> _animator;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_animator", _animator);
  }

  void Start() override;
  void OnDestroy() override;
  void Selected() override { PunchAndSelect(); }
  void PlayAnimation();

 private:
  engine::tween::TweenPtr _groomingTween;
};
