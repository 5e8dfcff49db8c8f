#pragma once
// The confirmation of a coin or furniture-coin offer ("Purchase_Currency"): the offer's icon,
// name, amount and diamond price; its buy button checks the balance again, opens the completion
// "Shop_Complete_Moneys" and closes.
#include <string>

#include "core/popups/PopupLayout.h"
#include "data/model/Json_Model_PlayerInventory.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
class Text;
}
class Box_Shop_Moneys;

class Popup_Purchase_Currency : public SystemPopup {
 public:
  Popup_Purchase_Currency() : SystemPopup("Purchase_Currency") {}

  engine::ui::Image* _icon = nullptr;
  engine::ui::Text* _nameTMP = nullptr;
  engine::ui::Text* _contentTMP = nullptr;
  engine::ui::Text* _priceTMP = nullptr;
  Json_Model_PlayerInventory _model;
  std::string _itemName;
  engine::Handle<Box_Shop_Moneys> _selectedBox;

  void Init(Box_Shop_Moneys* box);
  void PurchaseItem();

  static void Register();
};
