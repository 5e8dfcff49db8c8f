#include "shop/GachaBox.h"

#include "engine/tween/Tweens.h"

void GachaBox::StartOpen(std::function<void()> callback) {
  if (_openTween) _openTween->Kill();
  _openTween = engine::tween::PunchScale(transform(), {0.2f, -0.2f, 0}, kOpenSeconds, 4, 1);
  _openTween->SetTarget(this)->OnComplete(std::move(callback));
}

void GachaBox::OnDestroy() {
  if (_openTween) _openTween->Kill();
  _openTween.reset();
}
