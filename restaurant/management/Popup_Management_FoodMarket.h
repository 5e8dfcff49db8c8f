#pragma once
// The food-market management popup ("Management_FoodMarket") with two tabs: "Cookware", one station
// cell per station row with the coin and diamond displays, and "Recipe", one recipe cell per
// recipe row and the pieces held (no currency display). It opens on "Cookware". The recipe tab's
// dot shows while some recipe can be upgraded. A tab's cells are built on its first visit and kept
// while the popup lives.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "restaurant/management/ManagementTabPopup.h"
#include "core/ICustomUpdate.h"

class Box_Cookware;
class Box_RecipeUpgrade;

namespace engine::ui {
class Text;
}

// The pieces held, refreshed every frame while the panel is enabled.
class Panel_Management_Recipe : public engine::Component, public ICustomUpdate {
 public:
  engine::ui::Text* _txtPieces = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void CustomUpdate() override;
};

class Popup_Management_FoodMarket : public ManagementTabPopup {
 public:
  Popup_Management_FoodMarket() : ManagementTabPopup("Management_FoodMarket") {}

  engine::GameObject* _cookwarePanel = nullptr;
  engine::GameObject* _cookwareContent = nullptr;
  engine::GameObject* _recipePanel = nullptr;
  engine::GameObject* _recipeContent = nullptr;
  engine::GameObject* _recipeNotice = nullptr;
  engine::GameObject* _coinDisplay = nullptr;
  engine::GameObject* _diamondDisplay = nullptr;
  engine::GameObject* _catnipDisplay = nullptr;
  engine::GameObject* _churDisplay = nullptr;

  void Start() override;
  void SelectCategory(std::string_view category) override;
  void CheckNotice_RecipeUpgradeable();
  void UpdateSkin();
  void UpdateRecipeBox();
  const std::vector<Box_Cookware*>& BoxCookwareList() const { return _boxCookwareList; }
  const std::vector<Box_RecipeUpgrade*>& BoxRecipeList() const { return _boxRecipeList; }

  void OnHide() override;

  static void Register();

 private:
  std::vector<Box_Cookware*> _boxCookwareList;
  std::vector<Box_RecipeUpgrade*> _boxRecipeList;
};
