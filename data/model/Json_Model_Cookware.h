/*
 * Holds one cooking station row as plain data, with a Visit method that hands each field to a
 * visitor under its name.
 */
#pragma once
// Static table "Cookware": cooking stations.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Cookware {
  int32_t Index = 0;
  std::string CodeName;
  std::string Food;
  int32_t FoodTime = 0;
  int32_t Upgrade_Price = 0;
  int32_t Upgrade_Value = 0;
  int32_t Price = 0;
  int32_t Price_Value = 0;
  int32_t RecipeItem_01 = 0;
  int32_t RecipeItem_02 = 0;
  int32_t RecipeItem_03 = 0;
  int32_t Open_Coin = 0;
  int32_t Clicker = 0;

  // The strings are the names a visitor sees, so renaming one changes the data format. A new field
  // needs a line here too, or visitors pass over it.
  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Food", Food);
    v("FoodTime", FoodTime);
    v("Upgrade_Price", Upgrade_Price);
    v("Upgrade_Value", Upgrade_Value);
    v("Price", Price);
    v("Price_Value", Price_Value);
    v("RecipeItem_01", RecipeItem_01);
    v("RecipeItem_02", RecipeItem_02);
    v("RecipeItem_03", RecipeItem_03);
    v("Open_Coin", Open_Coin);
    v("Clicker", Clicker);
  }
};
