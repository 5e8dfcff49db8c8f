#pragma once
// Leaving a visited town ("OtherPlayer_Exit"): after today's reward straight home, else the
// reward popup.
#include "core/popups/PopupLayout.h"

class Popup_OtherPlayer_Exit : public SystemPopup {
 public:
  Popup_OtherPlayer_Exit() : SystemPopup("OtherPlayer_Exit") {}

  void OnExit();
  void Hide() override;

  static void Register();

 protected:
  // The back key: Hide plays the button sound itself.
  void OnHide() override { Hide(); }
};
