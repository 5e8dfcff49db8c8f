/*
 * Plays the water animation on a tap and lets the bubbles follow through a delayed call that is
 * built once in Awake and restarted by each tap.
 */
#include "housing/furniture/Furniture_Sink.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "housing/furniture/Animators.h"

namespace {
constexpr float kBubbleDelay = 0.22f;
constexpr int kBubbles = 5;
}  // namespace

void Furniture_Sink::Awake() {
  Furniture::Awake();
  engine::Handle<Furniture_Sink> self(this);
  // SetAutoKill(false) keeps the finished call for the next tap, and Pause stops it from firing
  // before the first one.
  _bubbleTween = engine::tween::DelayedCall(kBubbleDelay, [self] {
                   if (!self) return;
                   if (engine::ParticleSystem* bubbles = self->_bubbleEffect.Get()) bubbles->Emit(kBubbles);
                 })
                     ->SetAutoKill(false)
                     ->Pause();
}

void Furniture_Sink::OnDestroy() {
  if (_bubbleTween) _bubbleTween->Kill(false);
  _bubbleTween.reset();
  Furniture::OnDestroy();
}

void Furniture_Sink::Selected() {
  PunchAndSelect();
  if (engine::Animator* a = _animator.Get()) RestartAnimator(*a, "WaterShot");
  // A tap during the delay starts it over: taps at 0 s and 0.1 s give one burst, at about 0.32 s.
  if (_bubbleTween) _bubbleTween->Restart();
}

void Furniture_Sink::Deselected() { engine::Debug::Log(gameObject()->name() + " : Deselected."); }
