#pragma once
// The reroll question of a delivery order ("RotationConfirm_Delivery"): confirming runs the
// slot's reroll (the order is thrown away and a new one comes after thirty minutes).
#include <functional>

#include "core/popups/PopupLayout.h"

class Popup_RotationConfirm_Delivery : public SystemPopup {
 public:
  Popup_RotationConfirm_Delivery() : SystemPopup("RotationConfirm_Delivery") {}

  void Init(std::function<void()> onHided);
  void OnRotation();
  void Hide() override;

  static void Register();

 private:
  std::function<void()> _onHided;
};
