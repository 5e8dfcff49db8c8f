/*
 * Compares the pieces held with the cost of each recipe's next level and keeps the answer in
 * IsRecipeUpgradeable. The flag is a snapshot, so CheckRecipeUpgradeable has to run again after
 * pieces or recipe levels change.
 */
#include "restaurant/RecipeUpgradeManager.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/model/RecipeUpgradeCost.h"
#include "state/GameManager.h"

namespace {

int32_t RecipeLevel(const Json_Model_RecipeUpgrade& data) {
  const auto record = DataFinder::Upgrade().FindClientlRecipeUpgradeIdxBy(data.Index);
  return record ? record->RecipeLv : 1;
}

}  // namespace

void RecipeUpgradeManager::Init() { CheckRecipeUpgradeable(); }

void RecipeUpgradeManager::CheckRecipeUpgradeable() {
  IsRecipeUpgradeable = false;
  GameManager& game = Managers::Game();
  const RecipePieces held{game.RecipePiece_01(), game.RecipePiece_02(), game.RecipePiece_03()};
  for (const auto& row : Managers::Data().Model_RecipeUpgradeList) {
    const std::vector<int32_t> cost = GetPrice(row);
    bool enough = true;
    // One kind that falls short rules the row out; holding exactly the cost is enough.
    for (std::size_t i = 0; i < kRecipePieceKinds; ++i) enough = enough && held[i] >= cost[i];
    if (enough) {
      IsRecipeUpgradeable = true;
      return;
    }
  }
}

std::vector<int32_t> RecipeUpgradeManager::GetPrice(const Json_Model_RecipeUpgrade& data) const {
  const RecipePieces cost = RecipeUpgradeCost(data, RecipeLevel(data));
  return std::vector<int32_t>(cost.begin(), cost.end());
}

// At recipe level 5, lv 1 gives (5 - 1) * 20 = 80 and lv 0 gives 100.
double RecipeUpgradeManager::CalculationAbility(const Json_Model_RecipeUpgrade& data, int32_t lv) const {
  return static_cast<double>(RecipeLevel(data) - lv) * 20;
}
