#pragma once
// A trophy: as the torch, and night and day also set its animator's flag "LightON"; a tap does not
// touch the flag, and its drop-in lights nothing.
#include "engine/animation/Animator.h"
#include "housing/furniture/Furniture_TorchLight.h"

class Furniture_Trophy : public Furniture_TorchLight {
 public:
  engine::Handle<engine::Animator> _animator;

  template <class V>
  void Visit(V& v) {
    Furniture_TorchLight::Visit(v);
    v("_animator", _animator);
  }

  void SpawnTween(std::function<void()> action) override { Furniture::SpawnTween(std::move(action)); }
  void LightOn() override;
  void LightOff() override;
};
