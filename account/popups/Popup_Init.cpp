/*
 * Takes the popup's name from its object, "Popup_Shop" giving "Shop", and has UIManager hide it.
 */
#include "account/popups/Popup_Init.h"

#include <string>

#include "core/Managers.h"
#include "core/UIManager.h"
#include "engine/core/GameObject.h"

void Popup_Init::Start() {
  if (!Managers::Instance()) return;
  std::string name = gameObject()->name();
  if (name.rfind("Popup_", 0) == 0) name.erase(0, 6);
  Managers::UI().HidePopup(name);
}
