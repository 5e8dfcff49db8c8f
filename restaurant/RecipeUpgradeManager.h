#pragma once
// Recipe upgrades; the restaurant step fills it in.

class RecipeUpgradeManager {
 public:
  void Init();
};
