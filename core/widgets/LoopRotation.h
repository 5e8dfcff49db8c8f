#pragma once
// A periodic turn: the object's local angles go to _dir over _duration (past 360 degrees when
// asked), then it waits _delay, and starts over from its first angles, for as long as it is
// enabled. Enabling restarts it from the beginning; disabling rewinds it to the start and stops it.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

class LoopRotation : public engine::Component {
 public:
  float _duration = 0.8f;
  engine::Vector3 _dir{0, 0, 1};
  float _delay = 3.0f;

  template <class V>
  void Visit(V& v) {
    v("_duration", _duration);
    v("_dir", _dir);
    v("_delay", _delay);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool IsPlaying() const { return _shakeSeq && _shakeSeq->IsPlaying(); }

 private:
  engine::tween::SequencePtr _shakeSeq;
};
