#pragma once
// Recipe upgrades: the upgradeable flag; Init sets nothing.

class RecipeUpgradeManager {
 public:
  void Init();

  // Some recipe upgrade can be bought now; false until the recipes are checked.
  bool IsRecipeUpgradeable = false;
};
