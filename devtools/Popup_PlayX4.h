#pragma once
// The fair demo's set-up ("PlayX4"): SetupPlayX4 turns the player into a far-advanced demo player
// (cause "Reward_PlayX4") and reloads the town; Continue closes without changes. Either works once.
#include "core/popups/PopupLayout.h"

class Popup_PlayX4 : public SystemPopup {
 public:
  Popup_PlayX4() : SystemPopup("PlayX4") {}

  void OnEnable() override;
  void SetupPlayX4();
  void Continue();
  void Hide() override { Continue(); }
  bool IsDone() const { return _isHide; }
};
