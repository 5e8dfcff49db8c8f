#pragma once
// One costume of a category's list: its icon and check mark in the owned tint. Takes no taps.
#include "account/library/EncycDetailBox.h"
#include "data/model/Json_Model_Customize.h"

class Box_CostumeEncycDetailView : public EncycDetailBox {
 public:
  engine::ui::Image* _costumeIcon = nullptr;
  engine::ui::Image* _checkIcon = nullptr;
  Json_Model_Customize _data;

  static Box_CostumeEncycDetailView* Make(engine::GameObject* parent, int number);

  const Json_Model_Customize& Data() const { return _data; }
  void Init(const Json_Model_Customize& row) { _data = row; }
  void UpdateGUI();
  void SetCostumeIcon();
  // The icon and the check mark are tinted by ownership.
  void SetOwnedIcon();
};
