/*
 * Drives a two-state button from one flag: SetSouvenirs and SetExit set the flag together with the
 * matching icon, and Select reads the flag to choose the popup or the scene change. Neither setter
 * shows the button; that is left to Enable.
 */
#include "core/widgets/UI_TravelSouvenirs.h"

#include "core/Managers.h"
#include "core/UIManager.h"

void UI_TravelSouvenirs::Awake() { Managers::UI().TravelSouvenirs = this; }

void UI_TravelSouvenirs::SetSouvenirs() {
  // The flag changes even when no icon is bound, so a tap still takes the right branch.
  _isReceived = false;
  if (engine::ui::Image* icon = _iconImage.Get()) icon->sprite = _box;
}

void UI_TravelSouvenirs::SetExit() {
  _isReceived = true;
  if (engine::ui::Image* icon = _iconImage.Get()) icon->sprite = _exit;
}

void UI_TravelSouvenirs::Select() {
  if (_isReceived)
    Managers::UI().PlayTransitionWithSceneLoad(TransitionType::ShrinkingCircle, SceneType::Main, InkSprite::Pattern_14,
                                               nullptr, nullptr);
  else
    Managers::UI().ShowPopup("Travel_Gift");
  // After either branch the button stays hidden until Enable is called again.
  Disable();
}

void UI_TravelSouvenirs::Enable() {
  if (engine::GameObject* button = _button.Get()) button->SetActive(true);
}

void UI_TravelSouvenirs::Disable() {
  if (engine::GameObject* button = _button.Get()) button->SetActive(false);
}

bool UI_TravelSouvenirs::IsShown() const {
  engine::GameObject* button = _button.Get();
  return button && button->activeSelf();
}
