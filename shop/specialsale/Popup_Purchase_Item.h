#pragma once
// The purchase of a special-sale item ("Purchase_Item"): icon, name, amount owned, the full price
// replaced by the sale price and the discount badge. Its buy button refuses an item at its cap
// ("Item_Max") before any charge, checks the balance and takes the sale price through the server
// (reason "Shop_Item_Sale_" + discount in percent) with the item's and the offer's records as the
// purchase leaves them; the item is granted and the box marked sold once the server accepts. While
// that call waits, the buy button takes no further tap.
#include <cstdint>
#include <memory>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_PlayerInventory.h"
#include "engine/core/Object.h"
#include "server/DumpData.h"
#include "state/records/Json_Client_ShopSpecialSale.h"

namespace engine::ui {
class Image;
class Text;
}
class Box_SpecialSale;

class Popup_Purchase_Item : public SystemPopup {
 public:
  Popup_Purchase_Item() : SystemPopup("Purchase_Item") {}

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _qtyTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::GameObject* _saleObj = nullptr;
  engine::ui::Text* _saleTMP = nullptr;
  Json_Model_PlayerInventory _model;
  engine::Handle<Box_SpecialSale> _boxSpecialSale;
  double _salePrice = 0;
  int32_t _sale = 0;
  bool _isSale = false;

  void OnEnable() override;
  void Init(const Json_Model_PlayerInventory& item, bool isSale, double sale, Box_SpecialSale* specialsale, double salePrice);
  void SetSaleText(double sale);
  void PurchaseItem();
  void PurchaseComplete_Sale();
  bool IsPurchasing() const { return _isPurchasing; }

  static void Register();

 private:
  // The inventory and the offers as the purchase leaves them, for the server.
  Dump PurchasedCopies() const;

  bool _isPurchasing = false;
  // The offer's row, marked bought even when the box is gone by the server's answer.
  std::shared_ptr<Json_Client_ShopSpecialSale> _row;
};
