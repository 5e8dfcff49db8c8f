#pragma once
// A squash animation of a widget: while playing, its scale swings between (1.1, 0.9) and
// (0.9, 1.1) of its rest scale, 0.4 s each way; stopping puts the rest scale back.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

class ChewyTweener : public engine::Component {
 public:
  static constexpr float kSeconds = 0.4f;

  void Awake() override;
  void OnDestroy() override;
  void Play();
  void Stop();
  bool IsPlaying() const { return static_cast<bool>(_tween); }

 private:
  engine::Vector3 _restScale{1, 1, 1};
  engine::tween::TweenPtr _tween;
};
