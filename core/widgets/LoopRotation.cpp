/*
 * One endless sequence is built paused at creation; enabling, disabling and destroying the object
 * then only restart, rewind or kill it.
 */
#include "core/widgets/LoopRotation.h"

#include "engine/tween/Tweens.h"

void LoopRotation::Awake() {
  _shakeSeq = engine::tween::MakeSequence();
  _shakeSeq->Append(engine::tween::LocalRotate(transform(), _dir, _duration));
  _shakeSeq->AppendInterval(_delay);
  _shakeSeq->SetLoops(-1, engine::tween::LoopType::Restart);
  // Without this a finished or rewound sequence could not be relied on for the next enabling.
  _shakeSeq->SetAutoKill(false);
  _shakeSeq->SetTarget(this);
  _shakeSeq->Pause();
}

void LoopRotation::OnEnable() {
  if (_shakeSeq) _shakeSeq->Restart();
}

void LoopRotation::OnDisable() {
  if (_shakeSeq) _shakeSeq->Rewind();
}

void LoopRotation::OnDestroy() {
  if (_shakeSeq) _shakeSeq->Kill();
  _shakeSeq.reset();
}
