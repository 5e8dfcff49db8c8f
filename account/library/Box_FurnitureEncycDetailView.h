#pragma once
// One furniture of a set's list: icon, category icon, the animated mark for animated furniture and
// the owned tint. Takes no taps.
#include "account/library/EncycDetailBox.h"
#include "data/model/Json_Model_Furniture.h"

class Box_FurnitureEncycDetailView : public EncycDetailBox {
 public:
  engine::ui::Image* _furnitureIcon = nullptr;
  engine::ui::Image* _categoryImage = nullptr;
  engine::ui::Image* _checkIcon = nullptr;
  engine::GameObject* _animationIcon = nullptr;
  Json_Model_Furniture _data;

  static Box_FurnitureEncycDetailView* Make(engine::GameObject* parent, int number);

  void Init(const Json_Model_Furniture& row) { _data = row; }
  void UpdateGUI();
};
