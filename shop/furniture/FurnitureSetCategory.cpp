/*
 * Keeps a selected flag and tweens the label to 1.2 of its size when selected and back to 1.0 when
 * not, each in 0.3 s.
 */
#include "shop/furniture/FurnitureSetCategory.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void FurnitureSetCategory::Selected() {
  _isSelected = true;
  if (_textObj) engine::tween::Scale(_textObj->transform(), 1.2f, 0.3f)->SetEase(engine::tween::Ease::OutBack);
}

void FurnitureSetCategory::Deseleted() {
  _isSelected = false;
  if (_textObj) engine::tween::Scale(_textObj->transform(), 1.0f, 0.3f)->SetEase(engine::tween::Ease::OutBack);
}
