#pragma once
// Shows the UI again after the cheat panel hid it.
#include "engine/core/Component.h"

class HideUI : public engine::Component {
 public:
  void UI_ON_OFF();
};
