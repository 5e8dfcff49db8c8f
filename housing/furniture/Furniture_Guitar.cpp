/*
 * Both toys share PlayAnimator and differ only in whether it runs after or before the punch.
 */
#include "housing/furniture/Furniture_Guitar.h"

void Furniture_Guitar::PlayAnimator() {
  if (engine::Animator* a = _animator.Get()) a->Play("Play");
}

void Furniture_Guitar::Selected() {
  PunchAndSelect();
  PlayAnimator();
}

void Furniture_CherryblossomsBasket::Selected() {
  PlayAnimator();
  PunchAndSelect();
}
