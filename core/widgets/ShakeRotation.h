#pragma once
// Shakes its object's rotation about the current angles when played.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class ShakeRotation : public engine::Component {
 public:
  float _duration = 0.5f;
  engine::Vector3 _strength{0, 0, 15};
  int _vibrato = 10;

  template <class V>
  void Visit(V& v) {
    v("_duration", _duration);
    v("_strength", _strength);
    v("_vibrato", _vibrato);
  }

  void Play();
  int PlayCount() const { return _playCount; }

 private:
  int _playCount = 0;
};
