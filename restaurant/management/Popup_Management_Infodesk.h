#pragma once
// The information desk ("Management_Infodesk") with two tabs: "Catnip", one upgrade cell per
// upgrade row in table order with the Catnip and diamond displays, and "SpecialDeco", one cell per
// special-decoration row with the Chur and diamond displays (the locked text while no cell is
// active) or one decoration's detail page. A tab's cells are built on its first visit and kept
// while the popup lives; selecting a tab again rebuilds nothing.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "restaurant/management/ManagementTabPopup.h"

class Box_CatnipUpgrade;
class Box_SpecialDeco;
class Panel_Management_SpecialDeco;

class Popup_Management_Infodesk : public ManagementTabPopup {
 public:
  Popup_Management_Infodesk() : ManagementTabPopup("Management_Infodesk") {}

  engine::GameObject* _catnipPanel = nullptr;
  engine::GameObject* _catnipContent = nullptr;
  engine::GameObject* _specialDecoPanel = nullptr;
  engine::GameObject* _specialDecoContent = nullptr;
  engine::GameObject* _lockedText = nullptr;
  // The special-decoration tab's switch between the cell list and one decoration's detail.
  Panel_Management_SpecialDeco* _specialDecoSwitch = nullptr;
  engine::GameObject* _coinDisplay = nullptr;
  engine::GameObject* _diamondDisplay = nullptr;
  engine::GameObject* _catnipDisplay = nullptr;
  engine::GameObject* _churDisplay = nullptr;

  void Start() override;
  void SelectCategory(std::string_view category) override;
  void UpdateCatnipBox();
  const std::vector<Box_CatnipUpgrade*>& BoxCatnipList() const { return _boxCatnipList; }
  const std::vector<Box_SpecialDeco*>& BoxSpecialDecoList() const { return _boxSpecialDecoList; }

  void OnHide() override;

  static void Register();

 private:
  std::vector<Box_CatnipUpgrade*> _boxCatnipList;
  std::vector<Box_SpecialDeco*> _boxSpecialDecoList;
};

// Registers the management popups' components and layouts.
void RegisterManagementPopups();
