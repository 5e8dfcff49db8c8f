/*
 * Counts idle seconds each frame and switches the child image on at the threshold. Update, and the
 * two reset methods that can be called from elsewhere, go through Show and Hide, which act only
 * when the shown flag changes.
 */
#include "missions/stations/CookwareMissionGuideHand.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "restaurant/stations/panels/UI_CookwareMission.h"

void CookwareMissionGuideHand::Awake() {
  _image = gameObject()->GetComponentInChildren<engine::ui::Image>(true);
  _targetButton = gameObject()->GetComponentInParent<UI_CookwareMission>();
  if (engine::ui::Image* image = _image.Get()) image->gameObject()->SetActive(false);
}

void CookwareMissionGuideHand::Update() {
  const UI_CookwareMission* button = _targetButton.Get();
  if (engine::Input::touchCount() > 0 || !button || !button->IsActivated()) {
    _inactivityTimer = 0;
    Hide();
    return;
  }
  _inactivityTimer += engine::Time::deltaTime();
  if (_inactivityTimer < kThreshold) return;
  // Restarting the count makes Show run again every further 5 idle seconds, which does nothing
  // while the hand is already up.
  _inactivityTimer = 0;
  Show();
}

void CookwareMissionGuideHand::ResetTimerAndEnable() {
  _inactivityTimer = 0;
  // Skips the wait, but the next Update hides the hand again if a touch is down or the button is
  // not activated.
  Show();
}

void CookwareMissionGuideHand::ResetTimerAndDisable() {
  _inactivityTimer = 0;
  Hide();
}

void CookwareMissionGuideHand::Show() {
  if (_isActivated) return;
  _isActivated = true;
  if (engine::ui::Image* image = _image.Get()) image->gameObject()->SetActive(true);
}

void CookwareMissionGuideHand::Hide() {
  if (!_isActivated) return;
  _isActivated = false;
  if (engine::ui::Image* image = _image.Get()) image->gameObject()->SetActive(false);
}
