#pragma once
// Toys that play their animator's state "Play" on a tap: the guitar punches first, the cherry
// blossom basket plays first.
#include "engine/animation/Animator.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_Guitar : public Furniture_Basic {
 public:
  engine::Handle<engine::Animator> _animator;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_animator", _animator);
  }

  void Selected() override;

 protected:
  void PlayAnimator();
};

class Furniture_CherryblossomsBasket : public Furniture_Guitar {
 public:
  void Selected() override;
};
