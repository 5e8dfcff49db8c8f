#pragma once
// The purchase of a locked delivery slot ("DeliverySlotPurchaseConfirm"): the slot's price in
// diamonds, taken by the server with the unlocked row as the dump; the live row opens only once
// the server has accepted. A free slot (and every slot during the delivery lesson) opens at once.
// One tap, one charge: the purchase button takes no tap while the server call runs.
#include "core/popups/PopupLayout.h"
#include "engine/math/BigNumber.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui
class DeliveryController;

class Popup_DeliverySlotPurchaseConfirm : public SystemPopup {
 public:
  static constexpr float kTutorialPointDelay = 0.55f;

  Popup_DeliverySlotPurchaseConfirm() : SystemPopup("DeliverySlotPurchaseConfirm") {}

  engine::ui::Text* _priceTMP = nullptr;
  engine::GameObject* _purchaseBtn = nullptr;
  engine::GameObject* _hideBtn[2] = {nullptr, nullptr};

  void Init(DeliveryController* controller);
  void TryPurchase();
  void Purchase();
  void PurchaseComplete();
  void Hide() override;
  void ForcedHide() override;

  const engine::BigNumber& Price() const { return _price; }
  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  engine::Handle<DeliveryController> _deliveryController;
  engine::BigNumber _price;
  bool _isPurchasing = false;
};
