/*
 * Row of one furniture-shop slot with numbered set columns, which Visit hands to the visitor one
 * at a time.
 */
#pragma once
// Static table "ShopFurnitureSlot": furniture-shop set slots.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_ShopFurnitureSlot {
  int32_t Index = 0;
  std::string CodeName;
  int32_t Category = 0;
  int32_t Open_Level = 0;
  std::string Open_Char;
  int32_t Price = 0;
  int32_t Set_Kind = 0;
  int32_t Set_Num1 = 0;
  int32_t Set_Num2 = 0;
  int32_t Set_Num3 = 0;
  std::string Effect_Kind;
  // Doubles, so fractions survive, while the Set_Num columns hold whole numbers only.
  double Set_Effect1 = 0;
  double Set_Effect2 = 0;
  double Set_Effect3 = 0;

  // Not const, so a const row cannot be visited; V& also needs a named visitor, as a temporary
  // would not bind.
  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Category", Category);
    v("Open_Level", Open_Level);
    v("Open_Char", Open_Char);
    v("Price", Price);
    v("Set_Kind", Set_Kind);
    v("Set_Num1", Set_Num1);
    v("Set_Num2", Set_Num2);
    v("Set_Num3", Set_Num3);
    v("Effect_Kind", Effect_Kind);
    v("Set_Effect1", Set_Effect1);
    v("Set_Effect2", Set_Effect2);
    v("Set_Effect3", Set_Effect3);
  }
};
