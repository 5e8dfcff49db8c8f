#pragma once
// The data-error popup ("CheckError_Data"): the server holds no player record. Its only ways out
// are the contact popup and quitting; quitting skips the saves and the upload that quit runs.
// The back key does nothing.
#include "core/popups/PopupLayout.h"

class Popup_CheckError_Data : public SystemPopup {
 public:
  Popup_CheckError_Data() : SystemPopup("CheckError_Data") {}

  void Awake() override;
  void OnContact();
  void OnQuit();

  static void Register();
};
