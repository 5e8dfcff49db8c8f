/*
 * Restarts the hand's endless swing on each enable and ends it on destroy, alongside House's own
 * handling.
 */
#include "housing/house/House_Luck.h"

#include "engine/tween/Tweens.h"

void House_Luck::OnEnable() {
  House::OnEnable();
  engine::GameObject* hand = _hand.Get();
  if (!hand) return;
  // An endless tween never finishes by itself; left alive, it would turn the hand together with
  // the new one.
  if (_handTween) _handTween->Kill();
  hand->transform().SetLocalEulerAngles({0, 0, 0});
  _handTween = engine::tween::LocalRotate(hand->transform(), {0, 0, 30}, 3);
  _handTween->SetEase(engine::tween::Ease::InQuad)->SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void House_Luck::OnDestroy() {
  if (_handTween) _handTween->Kill();
  House::OnDestroy();
}
