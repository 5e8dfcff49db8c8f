#pragma once
// The items the energy button can create at the board's level ("PossibleMerges"): the eight
// creation columns of the board's creation row, in order, each with a picture when its weight is
// not 0 and a question mark otherwise. It reads the board of the cafe screen; with no board on
// screen it shows the normal board at the player's merge level. The back key closes it without a
// sound.
#include <string>
#include <utility>
#include <vector>

#include "core/popups/PopupLayout.h"

class Box_PossibleMerges;

class Popup_PossibleMerges : public SystemPopup {
 public:
  static constexpr float kBoxSpacing = 190;

  Popup_PossibleMerges() : SystemPopup("PossibleMerges") {}

  engine::GameObject* _content = nullptr;

  // Built again at every opening.
  void OnEnable() override {
    SystemPopup::OnEnable();
    CreateBox();
  }
  void CreateBox();
  // The eight item names with whether the board's level creates each.
  static std::vector<std::pair<std::string, bool>> CreatableItems();

  const std::vector<Box_PossibleMerges*>& Boxes() const { return _boxList; }

  static void Register();

 protected:
  void OnHide() override { Hide(); }

 private:
  std::vector<Box_PossibleMerges*> _boxList;
};
