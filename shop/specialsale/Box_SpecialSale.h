#pragma once
// One special-sale offer: the item's icon, name, discount and sale price (price minus price x
// discount, in double precision). Its buy button checks the balance (the sale price truncated)
// and opens "Purchase_Item"; the advert box gives the item for an advert instead. A box bought
// (BuyLimit 1 or more) shows its sold mark until the next rotation.
#include <memory>

#include "engine/core/Component.h"
#include "state/records/Json_Client_ShopSpecialSale.h"

namespace engine::ui {
class Image;
class Text;
}

class Box_SpecialSale : public engine::Component {
 public:
  static constexpr const char* kAdvertGrant = "SpecialSaleAD";

  engine::GameObject* _iconPanel = nullptr;
  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _saleTMP = nullptr;
  engine::ui::Text* _limitTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  engine::GameObject* _buyBtn = nullptr;
  engine::GameObject* _adBtn = nullptr;
  engine::GameObject* _sold = nullptr;
  engine::GameObject* _sale = nullptr;
  std::shared_ptr<Json_Client_ShopSpecialSale> _data;
  double _price = 0;
  bool IsAD = false;

  void Init(std::shared_ptr<Json_Client_ShopSpecialSale> data);
  void SetText();
  void CheckSold();
  void PurchaseItem();
  void ShowAD();
  void CompleteAD();
  void PurchaseComplete();
  void OnShowItemInfo();
  // A box without an offer (the pool ran short) shows as sold.
  void ShowEmpty();
};
