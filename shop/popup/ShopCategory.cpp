/*
 * Switches a shop tab between its two looks. isMain picks the branch, and a main tab returns
 * early, so it reaches neither the base class nor the label tween.
 */
#include "shop/popup/ShopCategory.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ShopCategory::Selected() {
  if (isMain) {
    if (_SelectedPanel) _SelectedPanel->SetActive(true);
    if (_DeselectedPanel) _DeselectedPanel->SetActive(false);
    if (_SelectedAnim) {
      // Rebind resets the animator, so choosing the tab again plays from the start.
      _SelectedAnim->Rebind();
      _SelectedAnim->Play("Selected");
    }
    return;
  }
  Category::Selected();
  ScaleLabel(kLabelScale);
}

void ShopCategory::Deseleted() {
  if (isMain) {
    if (_SelectedPanel) _SelectedPanel->SetActive(false);
    if (_DeselectedPanel) _DeselectedPanel->SetActive(true);
    return;
  }
  Category::Deseleted();
  ScaleLabel(1.0f);
}

void ShopCategory::ScaleLabel(float to) {
  if (!_textObj) return;
  // Without the kill, a quick select and deselect would leave two tweens pulling one label towards
  // 1.2 and 1.0.
  if (_labelTween) _labelTween->Kill();
  _labelTween = engine::tween::Scale(_textObj->transform(), to, kLabelSeconds)->SetEase(engine::tween::Ease::OutBack);
}

void ShopCategory::SetNotice(bool active) {
  if (_noticeDot) _noticeDot->SetActive(active);
}

bool ShopCategory::NoticeShown() const { return _noticeDot && _noticeDot->activeSelf(); }
