#pragma once
// Static table "RecipeUpgrade": recipe upgrades.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_RecipeUpgrade {
  int32_t Index = 0;
  std::string CodeName;
  std::string FoodName;
  std::string RecipeItem;
  std::string RecipeItem_Upgrade;
  std::string RecipeItem_Plus;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("FoodName", FoodName);
    v("RecipeItem", RecipeItem);
    v("RecipeItem_Upgrade", RecipeItem_Upgrade);
    v("RecipeItem_Plus", RecipeItem_Plus);
  }
};
