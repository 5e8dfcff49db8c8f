#pragma once
// The salesman's purchase popup ("Salesman_Buy_Customize") for a costume: the dump holds the costume records, compressed, with the costume owned.
#include <optional>
#include <string>

#include "data/model/Json_Model_Customize.h"
#include "shop/salesman/SalesmanBuyPopup.h"

class Popup_Salesman_Buy_Customize : public SalesmanBuyPopup {
 public:
  Popup_Salesman_Buy_Customize() : SalesmanBuyPopup("Salesman_Buy_Customize") {}

  // The skin mark, shown for a skin colour (category 1).
  engine::GameObject* _skinIcon = nullptr;

  void Init(const Json_Model_Customize& data, GachaType type, Box_Salesman* box);
  void UpdateIcon();
  void UpdateTexts();
  void Puchase_Customize() { Purchase(); }
  void Purchase_Process() override;

  static void Register();

 protected:
  std::string SelectGood() override;

 private:
  std::optional<Json_Model_Customize> _modelData;
};
