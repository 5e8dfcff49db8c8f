/*
 * Flips a flag on each tap and applies it to the booth sprite and the acorn animator before the
 * punch.
 */
#include "housing/furniture/Furniture_ToggleAnimation.h"

#include "engine/core/GameObject.h"

void Furniture_ToggleAnimation::Selected() {
  _isOn = !_isOn;
  if (engine::SpriteRenderer* booth = _boothRenderer.Get()) booth->sprite = _isOn ? _on : _off;
  if (engine::Animator* acorn = _acornAnim.Get()) {
    // The object is shown first, so that Play reaches an active animator.
    acorn->gameObject()->SetActive(_isOn);
    if (_isOn) acorn->Play("Play");
  }
  PunchAndSelect();
}
