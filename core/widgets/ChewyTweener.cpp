#include "core/widgets/ChewyTweener.h"

#include "engine/tween/Tweens.h"

void ChewyTweener::Awake() { _restScale = transform().localScale(); }

void ChewyTweener::OnDestroy() {
  if (_tween) _tween->Kill();
  _tween.reset();
}

void ChewyTweener::Play() {
  if (_tween) return;
  transform().SetLocalScale({_restScale.x * 1.1f, _restScale.y * 0.9f, _restScale.z});
  _tween = engine::tween::Scale(transform(), engine::Vector3{_restScale.x * 0.9f, _restScale.y * 1.1f, _restScale.z}, kSeconds);
  _tween->SetLoops(-1, engine::tween::LoopType::Yoyo)->SetTarget(this);
}

void ChewyTweener::Stop() {
  if (_tween) _tween->Kill();
  _tween.reset();
  transform().SetLocalScale(_restScale);
}
