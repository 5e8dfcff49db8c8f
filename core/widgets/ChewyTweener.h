#pragma once
// A squash-and-stretch bounce: the scale swings from its rest value s to (s.x + 0.03 k,
// s.y - 0.015 k, s.z + 1) and back (k = _scaleStrength), _duration seconds each way (1 s when 0 or
// less), the object hopping _jumpStrength up and down with it when that is above 0. The bounce is
// built when the component is created and starts there with _playOnAwake. Play restarts it unless
// it is playing; Stop pauses it where it is.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class ChewyTweener : public engine::Component {
 public:
  bool _playOnAwake = true;
  float _scaleStrength = 0;
  float _jumpStrength = 0;
  float _duration = 0;

  template <class V>
  void Visit(V& v) {
    v("_playOnAwake", _playOnAwake);
    v("_scaleStrength", _scaleStrength);
    v("_jumpStrength", _jumpStrength);
    v("_duration", _duration);
  }

  void Awake() override;
  void OnDestroy() override;
  void Play();
  void Stop();
  bool IsPlaying() const { return _chewySeq && _chewySeq->IsPlaying(); }

 private:
  engine::tween::SequencePtr _chewySeq;
};
