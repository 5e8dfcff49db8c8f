#pragma once
// The quit confirmation ("ApplicationQuit") that the back key opens in the town: its quit button
// quits; its close button and the back key close it with the button sound.
#include "core/popups/PopupLayout.h"

class Popup_ApplicationQuit : public SystemPopup {
 public:
  Popup_ApplicationQuit() : SystemPopup("ApplicationQuit") {}

  void Quit();
  using SystemPopup::OnHide;

  static void Register();
};
