#pragma once
// "ResidentAreaPurchaseConfirm": buys the next resident plot: the second for 300 diamonds (sub id
// 2), the third for 800 (sub id 3), through the server with the player record as it will be. The
// first plot is free: the confirm gives it at once (in the plot lesson and outside it alike); in
// the lesson a further plot costs its price as it does outside.
#include "core/popups/PopupLayout.h"
#include <cstdint>

#include "core/popups/PopupBase.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}

class Popup_ResidentAreaPurchaseConfirm : public SystemPopup {
 public:
  static constexpr int32_t kPrice02 = 300;
  static constexpr int32_t kPrice03 = 800;

  Popup_ResidentAreaPurchaseConfirm() : SystemPopup("ResidentAreaPurchaseConfirm") {}

  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Text* _spareTMP = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;

  void OnEnable() override;
  void Init();
  void TryPurchase();
  void Purchase();
  void PurchaseComplete();
  void OnHide() override;
  int32_t Price() const { return _price; }

  static void Register();

 private:
  int32_t _price = 0;
};
