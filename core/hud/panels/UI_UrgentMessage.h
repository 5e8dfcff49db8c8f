#pragma once
// The urgent-notice banner (the scene object "UI_UrgentMessage"): ShowMessage puts the text up
// at full alpha until HideMessage sets the alpha to 0. A literal backslash followed by "n" in the
// text becomes a line break. The urgent manager reaches it by the operations "ShowUrgent" and
// "HideUrgent".
#include <string>

#include "core/hud/panels/MessageLine.h"

class UI_UrgentMessage : public MessageLine {
 public:
  void Awake() override;
  void ShowMessage(std::string message);
  void HideMessage();
};
