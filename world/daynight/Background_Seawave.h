#pragma once
// The drifting sea wave. From its first start it moves along x at _speedX units a second: first
// to x 80, then again and again from x 16 (z 0) to x 85; meanwhile its y swings between its start
// and start + _posY at _speedY units a second.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"

class Background_Seawave : public engine::Component {
 public:
  static constexpr float kFirstEndX = 80.0f;
  static constexpr float kRestartX = 16.0f;
  static constexpr float kEndX = 85.0f;

  float _posY = 0;
  float _speedX = 1;
  float _speedY = 1;
  engine::tween::AnimationCurve _easeCurve;  // kept for the scene; the moves are linear

  template <class V>
  void Visit(V& v) {
    v("_posY", _posY);
    v("_speedX", _speedX);
    v("_speedY", _speedY);
    v("_easeCurve", _easeCurve);
  }

  void Start() override;

  // How many runs along x have started (the first included).
  int RunCount() const { return _runs; }

 private:
  void MoveX(float to);
  int _runs = 0;
};
