#pragma once
// The player's items ("Inventory"): one box per inventory row whose type is neither 0 nor 4, in
// table order, boxes of items held 0 hidden, and an empty notice while nothing is held. Closing it
// clears every new-item flag, so the boxes' and the main-screen button's dots go.
#include <vector>

#include "core/popups/PopupLayout.h"

class Box_InventoryItem;

class Popup_Inventory : public SystemPopup {
 public:
  Popup_Inventory() : SystemPopup("Inventory") {}

  engine::GameObject* _content = nullptr;
  engine::GameObject* _panel = nullptr;
  engine::GameObject* _emptyNotice = nullptr;
  std::vector<Box_InventoryItem*> _boxList;

  void OnEnable() override;
  void Update() override;
  void CreateItemBox();
  void CheckEmpty();
  void Hide() override;

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  bool _starting = false;
};
