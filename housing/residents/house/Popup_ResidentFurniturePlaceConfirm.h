#pragma once
// "ResidentFurniturePlaceConfirm": shows the house pieces about to be placed (one, or every
// piece place-all selected) and places them on confirm.
#include <vector>

#include "core/popups/PopupLayout.h"
#include "engine/core/GameObject.h"

class Box_ResidentHouse;

class Popup_ResidentFurniturePlaceConfirm : public SystemPopup {
 public:
  Popup_ResidentFurniturePlaceConfirm() : SystemPopup("ResidentFurniturePlaceConfirm") {}
  // The copies side by side.
  static constexpr int kBoxColumns = 4;
  static constexpr float kBoxPitch = 170.0f;

  engine::GameObject* _content = nullptr;
  engine::GameObject* _placeBtn = nullptr;
  std::vector<engine::Handle<Box_ResidentHouse>> _selectedBoxList;

  void OnEnable() override;
  void Init(const std::vector<Box_ResidentHouse*>& boxes);
  void Init(Box_ResidentHouse* box);
  // The place button.
  void Confirm();
  // Closes once; in a tutorial the house popup closes too and the lesson moves on.
  void Hide() override;

  static void Register();

 protected:
  void OnHide() override;
};
