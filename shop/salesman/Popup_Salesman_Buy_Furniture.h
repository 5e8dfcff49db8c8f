#pragma once
// The salesman's purchase popup ("Salesman_Buy_Furniture") for a rug or a set furniture: the dump holds the furniture records, compressed, with one more held.
#include <optional>
#include <string>

#include "data/model/Json_Model_Furniture.h"
#include "shop/salesman/SalesmanBuyPopup.h"

class Popup_Salesman_Buy_Furniture : public SalesmanBuyPopup {
 public:
  Popup_Salesman_Buy_Furniture() : SalesmanBuyPopup("Salesman_Buy_Furniture") {}

  engine::ui::Image* _categoryIcon = nullptr;
  engine::GameObject* _animIcon = nullptr;

  void Init(const Json_Model_Furniture& data, GachaType type, Box_Salesman* box);
  void UpdateIcon();
  void UpdateTexts();
  void Puchase_Furniture() { Purchase(); }
  void Purchase_Process() override;

  static void Register();

 protected:
  std::string SelectGood() override;

 private:
  std::optional<Json_Model_Furniture> _modelData;
};
