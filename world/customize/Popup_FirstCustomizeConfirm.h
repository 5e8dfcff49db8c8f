#pragma once
// The final confirmation of the first customisation ("FirstCustomizeConfirm"): Confirm sends
// "start_intro" and loads the town behind the ink transition; Hide (also the back key) returns to
// the first customisation.
#include "core/popups/PopupBase.h"

class Popup_FirstCustomizeConfirm : public PopupBase {
 public:
  Popup_FirstCustomizeConfirm() : PopupBase("FirstCustomizeConfirm") {}

  void Confirm();
  // Once, with the button sound.
  void Hide() override;
  void OnHide() override { Hide(); }

  static void Register();
};
