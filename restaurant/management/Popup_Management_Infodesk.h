#pragma once
// The information desk ("Management_Infodesk") with two tabs: "Catnip", one upgrade cell per
// upgrade row in table order with the Catnip and diamond displays, and "SpecialDeco", one cell per
// special-decoration row with the Chur and diamond displays (the locked text while no cell is
// active). A tab's cells are built on its first visit and kept while the popup
// lives; selecting a tab again rebuilds nothing.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "account/popups/BootPopupLayout.h"

class Box_CatnipUpgrade;
class Box_SpecialDeco;
class InformationCategory;

class Popup_Management_Infodesk : public SystemPopup {
 public:
  Popup_Management_Infodesk() : SystemPopup("Management_Infodesk") {}

  // True from creation until the opening has finished.
  bool IsPlayingAnimation = true;

  std::map<std::string, InformationCategory*, std::less<>> _categoryDic;
  InformationCategory* _selectedCategory = nullptr;
  std::string _selected;
  engine::GameObject* _catnipPanel = nullptr;
  engine::GameObject* _catnipContent = nullptr;
  engine::GameObject* _specialDecoPanel = nullptr;
  engine::GameObject* _specialDecoContent = nullptr;
  engine::GameObject* _lockedText = nullptr;
  engine::GameObject* _coinDisplay = nullptr;
  engine::GameObject* _diamondDisplay = nullptr;
  engine::GameObject* _catnipDisplay = nullptr;
  engine::GameObject* _churDisplay = nullptr;

  void Start() override;
  void OnShowFinished() override;
  void OnPopupOpenAnimationComplete() { IsPlayingAnimation = false; }
  void SelectCategory(std::string_view category);
  void OnSeletCategory(std::string_view category);
  void UpdateCatnipBox();
  const std::vector<Box_CatnipUpgrade*>& BoxCatnipList() const { return _boxCatnipList; }
  const std::vector<Box_SpecialDeco*>& BoxSpecialDecoList() const { return _boxSpecialDecoList; }
  const std::string& SelectedCategory() const { return _selected; }

  void OnHide() override;

  static void Register();

 private:
  std::vector<Box_CatnipUpgrade*> _boxCatnipList;
  std::vector<Box_SpecialDeco*> _boxSpecialDecoList;
};

// Registers the management popups' components and layouts.
void RegisterManagementPopups();
