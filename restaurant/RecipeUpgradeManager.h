#pragma once
// Recipe upgrades: the piece costs of a recipe's next level, the price bonus of a recipe level
// and the flag that some recipe can be upgraded with the pieces held (it drives notice dots).
//
// The costs come from the recipe's static row (data/model/RecipeUpgradeCost.h). A recipe without
// its player record counts as level 1.
#include <cstdint>
#include <vector>

#include "data/model/Json_Model_RecipeUpgrade.h"

class RecipeUpgradeManager {
 public:
  // CheckRecipeUpgradeable.
  void Init();
  // Sets IsRecipeUpgradeable when, for some recipe row in table order, the held pieces 01, 02 and
  // 03 each reach the next level's cost; whether the row's station is open does not matter.
  void CheckRecipeUpgradeable();
  // The pieces of each kind the next level costs at recipe level L:
  //   RecipeItem[i] + (L - 1) * RecipeItem_Upgrade[i] + RecipeItem_Plus[i] * (L div 10).
  std::vector<int32_t> GetPrice(const Json_Model_RecipeUpgrade& data) const;
  // (RecipeLv - lv) * 20: with lv 1 the current price bonus in percent, with lv 0 the bonus after
  // the next upgrade.
  double CalculationAbility(const Json_Model_RecipeUpgrade& data, int32_t lv) const;

  bool IsRecipeUpgradeable = false;
};
