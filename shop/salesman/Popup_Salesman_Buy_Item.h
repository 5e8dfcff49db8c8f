#pragma once
// The salesman's purchase popup ("Salesman_Buy_Item") for an inventory item (or "Coin" instead of an item held at the cap): the dump holds the inventory records with one more.
#include <optional>
#include <string>

#include "data/model/Json_Model_PlayerInventory.h"
#include "shop/salesman/SalesmanBuyPopup.h"

class Popup_Salesman_Buy_Item : public SalesmanBuyPopup {
 public:
  Popup_Salesman_Buy_Item() : SalesmanBuyPopup("Salesman_Buy_Item") {}

  void Init(const Json_Model_PlayerInventory& data, GachaType type, Box_Salesman* box);
  void UpdateIcon();
  void UpdateTexts();
  void Puchase_Item() { Purchase(); }
  void Purchase_Process() override;

  static void Register();

 protected:
  std::string SelectGood() override;

 private:
  std::optional<Json_Model_PlayerInventory> _modelData;
};
