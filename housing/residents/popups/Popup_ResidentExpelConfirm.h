#pragma once
// "ResidentExpelConfirm": confirming sends the resident talked to away (the dialog's expel
// action) and closes the dialog.
#include "core/popups/PopupLayout.h"
#include "core/popups/PopupBase.h"

class Popup_ResidentExpelConfirm : public SystemPopup {
 public:
  Popup_ResidentExpelConfirm() : SystemPopup("ResidentExpelConfirm") {}

  void Confirm();
  void Cancle() { Hide(); }
  // The back key: Hide (with its own sound).
  void OnHide() override { Hide(); }
  void Hide() override;
  static void Register();
};
