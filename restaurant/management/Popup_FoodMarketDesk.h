#pragma once
// The food-market desk ("FoodMarketDesk") with three tabs: "Cookware" (one cell per station row,
// coin and diamond displays), "InfoUpgrade" (one desk upgrade cell per upgrade row, Catnip
// display) and "SpecialDeco" (one cell per special-decoration row, coin and diamond displays;
// the locked text while no cell is active). It opens on "InfoUpgrade". A tab's cells are built on
// its first visit and kept while the popup lives.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "restaurant/management/ManagementTabPopup.h"

class Box_Cookware;
class Box_InfoUpgrade;
class Box_SpecialDeco;

class Popup_FoodMarketDesk : public ManagementTabPopup {
 public:
  Popup_FoodMarketDesk() : ManagementTabPopup("FoodMarketDesk") {}

  engine::GameObject* _cookwarePanel = nullptr;
  engine::GameObject* _cookwareContent = nullptr;
  engine::GameObject* _infoPanel = nullptr;
  engine::GameObject* _infoContent = nullptr;
  engine::GameObject* _specialDecoPanel = nullptr;
  engine::GameObject* _specialDecoContent = nullptr;
  engine::GameObject* _lockedText = nullptr;
  engine::GameObject* _coinDisplay = nullptr;
  engine::GameObject* _diamondDisplay = nullptr;
  engine::GameObject* _catnipDisplay = nullptr;
  engine::GameObject* _churDisplay = nullptr;

  void Start() override;
  void SelectCategory(std::string_view category) override;
  void UpdateSkin();
  void UpdateInfoBox();
  const std::vector<Box_Cookware*>& BoxCookwareList() const { return _boxCookwareList; }
  const std::vector<Box_InfoUpgrade*>& BoxInfoList() const { return _boxInfoList; }
  const std::vector<Box_SpecialDeco*>& BoxSpecialDecoList() const { return _boxSpecialDecoList; }

  void OnHide() override;

  static void Register();

 private:
  std::vector<Box_Cookware*> _boxCookwareList;
  std::vector<Box_InfoUpgrade*> _boxInfoList;
  std::vector<Box_SpecialDeco*> _boxSpecialDecoList;
};
