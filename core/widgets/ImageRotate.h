#pragma once
// An endless spin: from its start, the object turns about z towards 360 degrees at rotate_speed
// degrees a second, starting over from its first angle after each turn.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class ImageRotate : public engine::Component {
 public:
  float rotate_speed = 90.0f;

  template <class V>
  void Visit(V& v) {
    v("rotate_speed", rotate_speed);
  }

  void Start() override;
  void OnDestroy() override;

  bool IsSpinning() const { return _spin && _spin->IsPlaying(); }

 private:
  engine::tween::TweenPtr _spin;
};
