#pragma once
// What the salesman's three purchase popups share: the good's diamond price, the sale slot that
// opened it and the reveal kind; the buy button (refused during a tutorial and from the tap until
// the server has answered: one tap, one charge) compares the diamonds again and sends the diamond
// purchase with the changed records. Once the server has accepted, the reveal "Gacha" opens for
// the good, the slot is marked sold and the popup closes; a refusal leaves it open and the slot
// for sale.
#include <cstdint>
#include <string>

#include "core/popups/PopupLayout.h"
#include "engine/core/HandleJson.h"
#include "server/DumpData.h"
#include "shop/gacha/GachaType.h"

class Box_Salesman;

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class SalesmanBuyPopup : public SystemPopup {
 public:
  using SystemPopup::SystemPopup;

  engine::ui::Image* _icon = nullptr;
  engine::GameObject* _ownedIcon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _heldQtyTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;

  // The buy button.
  void Purchase();
  bool IsPurchasing() const { return _isPurchasing; }
  int32_t Price() const { return _price; }

 protected:
  // Sends the purchase, unless the reason is empty; false when nothing was sent.
  bool Send(const std::string& reason, int32_t subId, const std::string& cause, Dump dump);
  void Prepare(GachaType type, int32_t price, Box_Salesman* box);
  virtual void Purchase_Process() = 0;
  // The good becomes SalesmanManager's selected one; its code name for the reveal.
  virtual std::string SelectGood() = 0;
  void PurchaseComplete();

  GachaType _type = GachaType::None;
  int32_t _price = 0;
  engine::Handle<Box_Salesman> _selectedBox;
  bool _isPurchasing = false;
};
