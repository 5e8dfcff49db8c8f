#pragma once
// The diamond confirmation of a locked preset ("CustomizeSlotPurchase"). The purchase asks the
// server to take the price ("Buy_CustomzieSlot" with the preset's Index as sub id, cause
// "Open_CustomizeSlot") and carries the preset rows as they will be (this preset open) as the
// "CustomizeSlot" dump; the live row opens only once the server has accepted. The purchase runs
// once per opening: after a refusal the button does nothing more while the popup stays open.
#include <memory>
#include <tuple>

#include "core/popups/PopupBase.h"
#include "data/model/Json_Model_CustomizeSlot.h"

struct Json_Client_CustomizeSlot;

namespace engine::ui {
class Text;
}

class Popup_CustomizeSlotPurchase : public PopupBase {
 public:
  static constexpr const char* kReason = "Buy_CustomzieSlot";
  static constexpr const char* kCause = "Open_CustomizeSlot";

  Popup_CustomizeSlotPurchase() : PopupBase("CustomizeSlotPurchase") {}

  engine::ui::Text* _priceTMP = nullptr;

  void Init(std::shared_ptr<Json_Client_CustomizeSlot> data);
  void InitPacked(std::tuple<std::shared_ptr<Json_Client_CustomizeSlot>> args) { Init(std::get<0>(args)); }
  void OnPurchase();
  void PurchaseComplete();
  void OnShowFinished() override;
  // The close button and the back key: the button sound, then Hide.
  void OnHide() override { PopupBase::OnHide(); }
  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 private:
  std::shared_ptr<Json_Client_CustomizeSlot> _clientData;
  Json_Model_CustomizeSlot _modelData;
  bool _isPurchasing = false;
};
