#pragma once
// The recipe pieces a recipe's upgrade costs, from its static row: RecipeItem, RecipeItem_Upgrade
// and RecipeItem_Plus hold three whole numbers joined by "/", one per piece kind 01, 02, 03 (a
// text not of that form counts 0/0/0). The upgrade from recipe level L costs of piece i
//   RecipeItem[i] + (L - 1) * RecipeItem_Upgrade[i] + RecipeItem_Plus[i] * (L div 10).
#include <array>
#include <cstdint>
#include <optional>

#include "data/model/Json_Model_RecipeUpgrade.h"

inline constexpr std::size_t kRecipePieceKinds = 3;
using RecipePieces = std::array<int32_t, kRecipePieceKinds>;

RecipePieces RecipeUpgradeCost(const Json_Model_RecipeUpgrade& row, int32_t level);
// The highest level play can give the recipe when at most mostHeld pieces of a kind are held:
// every upgrade below it costs no more of each kind. None when the costs never grow past that.
std::optional<int32_t> RecipeTopLevel(const Json_Model_RecipeUpgrade& row, int64_t mostHeld);
