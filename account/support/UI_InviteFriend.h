#pragma once
// The main-screen invite button: it hides itself when it is created, whenever its object is
// enabled and on every Enable (the main-screen controls coming back), so no screen control opens
// "InviteFriend".
#include "core/widgets/UI_Button.h"

class UI_InviteFriend : public UI_Button {
 public:
  void Awake() override {
    UI_Button::Awake();
    Disable();
  }
  void OnEnable() override { Disable(); }
  void Enable() override { Disable(); }
};
