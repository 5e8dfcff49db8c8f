#pragma once
// The toast line (the scene object "UI_GameMessage"): ShowMessage puts the text up at full alpha,
// keeps it 1 s and fades it out over 0.25 s. A new message restarts the whole show, so the newest
// text stays fully visible for its own second. GameManager::SendMessage reaches it by the
// operation "ShowMessage".
#include <string>

#include "core/hud/panels/MessageLine.h"

class UI_GameMessage : public MessageLine {
 public:
  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kFadeSeconds = 0.25f;

  void Awake() override;
  void ShowMessage(std::string message) { Show(std::move(message)); }
};
