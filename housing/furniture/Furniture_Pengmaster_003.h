#pragma once
// A penguin figure: a tap punches and selects it, then its skeleton plays "Idle" once.
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/HandleJson.h"
#include "housing/furniture/Furniture_Basic.h"

class Furniture_Pengmaster_003 : public Furniture_Basic {
 public:
  engine::Handle<engine::SkeletonRenderer> _skeletonAnimation;

  template <class V>
  void Visit(V& v) {
    Furniture::Visit(v);
    v("_skeletonAnimation", _skeletonAnimation);
  }

  void Selected() override;
};
