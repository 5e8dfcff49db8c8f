/*
 * Builds one endless yoyo sequence in Awake, which Play and Stop then restart and pause until
 * OnDestroy kills it. Before Awake both do nothing, since there is no sequence yet.
 */
#include "core/widgets/ChewyTweener.h"

#include "engine/tween/Tweens.h"

void ChewyTweener::Awake() {
  if (_duration <= 0) _duration = 1;
  const engine::Vector3 s = transform().localScale();
  _chewySeq = engine::tween::MakeSequence();
  // With scale (1, 1, 1) and strength 2 the target is (1.06, 0.97, 2).
  _chewySeq->Append(engine::tween::Scale(
      transform(), {s.x + 0.03f * _scaleStrength, s.y - 0.015f * _scaleStrength, s.z + 1}, _duration));
  if (_jumpStrength > 0)
    _chewySeq->Join(engine::tween::LocalMoveY(transform(), transform().localPosition().y + _jumpStrength, _duration));
  _chewySeq->SetLoops(-1, engine::tween::LoopType::Yoyo);
  _chewySeq->SetAutoKill(false);
  _chewySeq->SetTarget(this);
  _chewySeq->Pause();
  if (_playOnAwake) _chewySeq->Restart();
}

void ChewyTweener::OnDestroy() {
  if (_chewySeq) _chewySeq->Kill();
  _chewySeq.reset();
}

void ChewyTweener::Play() {
  // Restart begins from the rest pose, so a stopped bounce does not resume midway.
  if (_chewySeq && !_chewySeq->IsPlaying()) _chewySeq->Restart();
}

void ChewyTweener::Stop() {
  if (_chewySeq) _chewySeq->Pause();
}
