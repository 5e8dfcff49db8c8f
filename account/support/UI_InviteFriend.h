#pragma once
// The main-screen invite button: it hides itself when it is created and whenever it is enabled, so
// no screen control opens "InviteFriend".
#include "core/widgets/UI_Button.h"

class UI_InviteFriend : public UI_Button {
 public:
  void Awake() override { Disable(); }
  void OnEnable() override { Disable(); }
};
