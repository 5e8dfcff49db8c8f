/*
 * Checks the server twice: when the button is created and again at each press.
 */
#include "devtools/UI_Cheat.h"

#include "devtools/DevServer.h"
#include "engine/core/GameObject.h"

void UI_Cheat::Awake() {
  UI_Button::Awake();
  if (!devtools::IsDevServer()) engine::Destroy(gameObject());
}

void UI_Cheat::OnCheat() {
  if (!devtools::IsDevServer()) return;
  TryShowPopup();
}
