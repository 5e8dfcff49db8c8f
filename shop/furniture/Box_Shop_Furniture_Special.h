#pragma once
// One special furniture of a set's list (houses, landmarks, category 2): its owned state and the
// buy button of its currency. The button only checks the price; buying happens elsewhere.
#include <memory>

#include "data/model/Json_Model_Furniture.h"
#include "engine/core/Component.h"
#include "shop/furniture/Box_Shop_Furniture.h"

class Box_Shop_Furniture_Special : public engine::Component {
 public:
  furniture_offer::PieceFace _face;
  engine::GameObject* _btn_Buys = nullptr;
  engine::GameObject* _btn_Buy_Gold = nullptr;
  engine::GameObject* _btn_Buy_Crystal = nullptr;
  engine::GameObject* _btn_Buy_Token = nullptr;
  engine::ui::Text* _price_gold = nullptr;
  engine::ui::Text* _price_crystal = nullptr;
  engine::ui::Text* _price_token = nullptr;

  void Init(const Json_Model_Furniture& row);
  void Buy_Furniture();
  void PurchaseAble() {}
  // The diamond buy button, a guide target.
  engine::GameObject* GetGuidePos() const { return _btn_Buy_Crystal; }
  const Json_Model_Furniture& Row() const { return _serverFurniture; }

  static std::unique_ptr<engine::GameObject> Build();

 private:
  Json_Model_Furniture _serverFurniture;
};
