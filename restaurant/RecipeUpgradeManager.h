#pragma once
// Recipe upgrades; the restaurant step fills it in.

class RecipeUpgradeManager {
 public:
  void Init();

  // Some recipe upgrade can be bought now; false until the recipes are checked.
  bool IsRecipeUpgradeable = false;
};
