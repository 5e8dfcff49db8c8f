#pragma once
// The question before a layout page is loaded or bought ("HousingPageConfirm"). A purchase spends
// 500 diamonds through the server ("Buy_HousingPage", sub id the page's Index) with the pages as
// they will be in the dump; the page unlocks once the server has accepted.
#include <string>

#include "core/popups/PopupLayout.h"

namespace engine::ui {
class Text;
}
class Box_HousingPage;
class Popup_HousingPage;

class Popup_HousingPageConfirm : public SystemPopup {
 public:
  static constexpr int kPrice = 500;
  static constexpr const char* kReason = "Buy_HousingPage";

  Popup_HousingPageConfirm() : SystemPopup("HousingPageConfirm") {}

  // Every opening can close again.
  void OnEnable() override {
    SystemPopup::OnEnable();
    _isHide = false;
  }

  void Init(Popup_HousingPage* popup, Box_HousingPage* box);
  void SetTexts();
  void SetButtons();
  void OnConfirm();
  void LoadProcessing();
  void OnPurchase();
  void PurchaseProcessing();
  void ForcedHide() override;

  static void Register();

  engine::GameObject* _purchaseBtn = nullptr;
  engine::GameObject* _confirmBtn = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::ui::Text* _docTMP = nullptr;

 protected:
  void OnHide() override;

 private:
  engine::Handle<Popup_HousingPage> _popup;
  engine::Handle<Box_HousingPage> _box;
};
