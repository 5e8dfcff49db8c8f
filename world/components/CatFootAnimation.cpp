/*
 * Runs one routine from enable to disable that waits, then restarts the animation; the icon shake
 * is separate and starts only when ShakeAdsIcon is called.
 */
#include "world/components/CatFootAnimation.h"

#include "core/widgets/ShakeRotation.h"
#include "engine/core/GameObject.h"

void CatFootAnimation::Awake() { _animator = gameObject()->GetComponent<engine::Animator>(); }

void CatFootAnimation::OnEnable() { _loop = StartRoutine(Loop()); }

// The loop has no end of its own, so it has to be stopped here.
void CatFootAnimation::OnDisable() { StopRoutine(_loop); }

engine::Routine CatFootAnimation::Loop() {
  for (;;) {
    co_await engine::WaitSeconds(kInterval);
    Play();
  }
}

void CatFootAnimation::Play() {
  engine::Animator* animator = _animator.Get();
  if (!animator) return;
  // Resets the animator first so that each round starts afresh instead of carrying on from the
  // last one.
  animator->Rebind();
  animator->Play("Play");
}

void CatFootAnimation::ShakeAdsIcon() {
  if (ShakeRotation* shake = _shakeRotation.Get()) shake->Play();
}
