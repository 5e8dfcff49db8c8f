#pragma once
// A paw-print animation replayed every 5 s while enabled (the first 5 s after enabling).
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"

class ShakeRotation;

class CatFootAnimation : public engine::Component {
 public:
  static constexpr float kInterval = 5.0f;

  engine::Handle<ShakeRotation> _shakeRotation;

  template <class V>
  void Visit(V& v) {
    v("_shakeRotation", _shakeRotation);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Play();
  void ShakeAdsIcon();

 private:
  engine::Routine Loop();
  engine::Handle<engine::Animator> _animator;
  engine::RoutineHandle _loop;
};
