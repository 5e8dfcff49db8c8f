/*
 * Runs a grooming loop that renews itself: PlayAnimation restarts the animator and schedules its
 * own next call, until destruction kills the pending one.
 */
#include "housing/furniture/Furniture_StoreCat.h"

#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "housing/furniture/Animators.h"

void Furniture_StoreCat::Start() { PlayAnimation(); }

void Furniture_StoreCat::OnDestroy() {
  if (_groomingTween) _groomingTween->Kill(false);
  _groomingTween.reset();
  Furniture::OnDestroy();
}

void Furniture_StoreCat::PlayAnimation() {
  engine::Handle<Furniture_StoreCat> self(this);
  // The upper bound is left out of the range, so 9 is the longest wait.
  const int seconds = engine::Random::Range(5, 10);
  _groomingTween = engine::tween::DelayedCall(static_cast<float>(seconds), [self] {
    if (self) self->PlayAnimation();
  });
  if (engine::Animator* a = _animator.Get()) RestartAnimator(*a, "Grooming");
}
