#pragma once
// The yes/no question before painting is cancelled ("CancleConfirm"): yes runs eCancled (when set)
// and closes, no only closes.
#include <functional>

#include "core/popups/PopupLayout.h"

class Popup_CancleConfirm : public SystemPopup {
 public:
  Popup_CancleConfirm() : SystemPopup("CancleConfirm") {}

  // Every opening can close again.
  void OnEnable() override {
    SystemPopup::OnEnable();
    _isHide = false;
  }

  void Agree();
  void Disagree();

  static void Register();

  std::function<void()> eCancled;

 protected:
  void OnHideEffects() override { eCancled = nullptr; }
};
