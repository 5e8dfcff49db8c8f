#pragma once
// The HUD's cheat button: on any server but the development server it destroys itself when
// created. A press opens its popup ("Cheat") as every main-screen button does.
#include "core/widgets/UI_Button.h"

class UI_Cheat : public UI_Button {
 public:
  void Awake() override;
  void OnCheat();
};
