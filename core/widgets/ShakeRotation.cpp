/*
 * Drives one reusable, endlessly looping shake sequence, started by enabling or by Play.
 */
#include "core/widgets/ShakeRotation.h"

#include "engine/tween/Tweens.h"

void ShakeRotation::Awake() {
  _shakeSeq = engine::tween::MakeSequence();
  // The strength is worked out once, at creation: the defaults (0, 0, 1) times 3 give 3 degrees
  // about z.
  _shakeSeq->Append(engine::tween::ShakeRotation(transform(), _duration, _dir * _strength, kVibrato, false));
  _shakeSeq->AppendInterval(_delay);
  _shakeSeq->SetLoops(-1, engine::tween::LoopType::Restart);
  _shakeSeq->SetAutoKill(false);
  _shakeSeq->SetTarget(this);
  _shakeSeq->Pause();
}

void ShakeRotation::OnEnable() {
  if (_autoPlay && _shakeSeq) _shakeSeq->Restart();
}

void ShakeRotation::OnDisable() {
  if (_shakeSeq) _shakeSeq->Rewind();
}

void ShakeRotation::OnDestroy() {
  if (_shakeSeq) _shakeSeq->Kill();
  _shakeSeq.reset();
}

void ShakeRotation::Play() {
  // Counts the call even when there is no sequence to restart.
  ++_playCount;
  if (_shakeSeq) _shakeSeq->Restart();
}
