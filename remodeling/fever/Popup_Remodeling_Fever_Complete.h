#pragma once
// "Remodeling_Fever_Complete": the fever's result (breaks over 10, coins, Chur). Its confirm and
// the back key close it once, ending the remodel through the fever popup.
#include "core/popups/PopupLayout.h"
#include "engine/math/BigNumber.h"

class Popup_Remodeling_Fever_Complete : public SystemPopup {
 public:
  Popup_Remodeling_Fever_Complete() : SystemPopup("Remodeling_Fever_Complete") {}

  void OnEnable() override;
  void OnShowFinished() override;
  void Init(int balloonCount, const engine::BigNumber& coinValue, const engine::BigNumber& churValue);
  void OnConfirm() { Hide(); }
  void Hide() override;
  static void Register();

  bool IsPlayingAnimation = true;
  engine::ui::Text* _balloonCountTMP = nullptr;
  engine::ui::Text* _coinTMP = nullptr;
  engine::ui::Text* _churTMP = nullptr;

 protected:
  void OnHide() override { OnConfirm(); }
};
