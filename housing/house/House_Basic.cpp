/*
 * Builds its tweens once in Awake, ready to be played through the getters, and kills them in
 * OnDestroy before the base class cleans up its own; a missing object leaves its tween empty.
 */
#include "housing/house/House_Basic.h"

#include "engine/tween/Tweens.h"

namespace {

// Without the pause the tween would play on creation, and without auto-kill off it could not be
// replayed.
engine::tween::TweenPtr Kept(engine::tween::TweenPtr tween) {
  tween->SetAutoKill(false);
  tween->Pause();
  return tween;
}

}  // namespace

void House_Basic::Awake() {
  if (engine::GameObject* whole = _houseWhole.Get())
    _wholeTween = Kept(engine::tween::PunchScale(whole->transform(), {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1));
  if (engine::GameObject* door = _door.Get()) {
    _doorOpenTween = Kept(engine::tween::LocalRotate(door->transform(), {0, 80, 0}, 0.5f));
    _doorCloseTween = Kept(engine::tween::LocalRotate(door->transform(), {0, 0, 0}, 0.5f));
  }
}

void House_Basic::OnDestroy() {
  for (auto* tween : {&_wholeTween, &_doorOpenTween, &_doorCloseTween})
    if (*tween) (*tween)->Kill();
  House::OnDestroy();
}
