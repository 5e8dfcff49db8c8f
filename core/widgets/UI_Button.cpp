#include "core/widgets/UI_Button.h"

#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialManager.h"

void UI_Button::Enable() {
  _isActivated = true;
  gameObject()->SetActive(true);
}

void UI_Button::Disable() {
  _isActivated = false;
  gameObject()->SetActive(false);
}

void UI_Button::ShowPopup() { Managers::UI().ShowPopup(_popupName); }

void UI_Button::TryShowPopup() {
  const TutorialManager& tutorial = Managers::Tutorial();
  if (tutorial.IsTutorial && !tutorial.ContainsKeyByTouch(TutorialKey::None)) return;
  ShowPopup();
}
