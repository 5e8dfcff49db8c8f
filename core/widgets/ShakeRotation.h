#pragma once
// A periodic shake: the object's rotation shakes about its angles over _duration (_dir times
// _strength degrees on each axis, vibrato 10, no fade-out), then rests _delay, over and over.
// Enabling restarts it when _autoPlay is set; disabling rewinds it; Play restarts it.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

class ShakeRotation : public engine::Component {
 public:
  static constexpr int kVibrato = 10;

  bool _autoPlay = true;
  float _duration = 0.8f;
  engine::Vector3 _dir{0, 0, 1};
  float _strength = 3.0f;
  float _delay = 3.0f;

  template <class V>
  void Visit(V& v) {
    v("_autoPlay", _autoPlay);
    v("_duration", _duration);
    v("_dir", _dir);
    v("_strength", _strength);
    v("_delay", _delay);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Play();
  bool IsPlaying() const { return _shakeSeq && _shakeSeq->IsPlaying(); }
  // How many times Play was called.
  int PlayCount() const { return _playCount; }

 private:
  engine::tween::SequencePtr _shakeSeq;
  int _playCount = 0;
};
