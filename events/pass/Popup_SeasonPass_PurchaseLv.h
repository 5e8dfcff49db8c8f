#pragma once
// The level purchase ("SeasonPass_PurchaseLv"): one level of the open season pass for 100 diamonds.
// Too few diamonds open the shortage popup and close this one; the payment carries the pass rows
// with one more level, and only its success raises the live level and closes the popup.
#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}

class Popup_SeasonPass;

class Popup_SeasonPass_PurchaseLv : public SystemPopup {
 public:
  static constexpr int32_t kPrice = 100;
  static constexpr const char* kType = "Buy_SeasonPassLevel";

  Popup_SeasonPass_PurchaseLv() : SystemPopup("SeasonPass_PurchaseLv") {}

  Popup_SeasonPass* _popupSeasonPass = nullptr;
  engine::ui::Text* _curLvTMP = nullptr;
  engine::ui::Text* _nextLvTMP = nullptr;

  void OnEnable() override;
  void OnPurchase();
  void PurchaseComplete();
  void OnHide() override { Hide(); }

  bool Paying() const { return _paying; }

  static void Register();

 private:
  bool _paying = false;
};
