#pragma once
// The last question of delete mode ("DeleteFurnitureConfirm"): confirm returns every marked
// furniture and closes delete mode; the back key only closes the question.
#include "core/popups/PopupLayout.h"

class Popup_DeleteFurnitureConfirm : public SystemPopup {
 public:
  Popup_DeleteFurnitureConfirm() : SystemPopup("DeleteFurnitureConfirm") {}

  // Every opening can close again.
  void OnEnable() override {
    SystemPopup::OnEnable();
    _isHide = false;
  }

  void OnConfirm();
  void OnHide() override;

  static void Register();
};
