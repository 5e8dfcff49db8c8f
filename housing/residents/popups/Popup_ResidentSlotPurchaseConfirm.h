#pragma once
// "ResidentSlotPurchaseConfirm": unlocks a locked applicant slot for 500 diamonds per slot already
// unlocked (sub id the slot's Index); the slot opens and the purchase count is raised once the
// server has taken the diamonds.
#include "core/popups/PopupLayout.h"
#include <cstdint>

#include "core/popups/PopupBase.h"
#include "engine/core/GameObject.h"

class Box_SelectResident;
class ResidentApplicantsView;
namespace engine::ui {
class Text;
}

class Popup_ResidentSlotPurchaseConfirm : public SystemPopup {
 public:
  static constexpr int32_t kPrice = 500;

  Popup_ResidentSlotPurchaseConfirm() : SystemPopup("ResidentSlotPurchaseConfirm") {}

  engine::ui::Text* _priceTMP = nullptr;

  void Init(Box_SelectResident* box);
  void TryPurchase();
  void Purchase();
  void PurchaseComplete();
  int32_t Price() const { return _price; }

  static void Register();

 private:
  engine::Handle<Box_SelectResident> _selectedBox;
  engine::Handle<ResidentApplicantsView> _residentApplicantsView;
  int32_t _price = 0;
  int32_t _nextPurchaseCount = 0;
};
