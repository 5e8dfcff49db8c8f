#pragma once
// Puts the cheat button ("UI/Popup/Utility/UI_Cheat") under its own object as the first child
// when it starts, on the development server only.
#include "engine/core/Component.h"

class CreateEditor : public engine::Component {
 public:
  static constexpr const char* kCheatButton = "UI/Popup/Utility/UI_Cheat";
  void Start() override;
};
