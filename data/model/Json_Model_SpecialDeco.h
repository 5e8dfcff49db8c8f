/*
 * Row of one special decoration, whose Visit gives the visitor strings, int32_t and double fields
 * under their column names.
 */
#pragma once
// Static table "SpecialDeco": special decorations.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_SpecialDeco {
  int32_t Index = 0;
  std::string CodeName;
  std::string Effect_Kind;
  int32_t Stat = 0;
  int32_t Value = 0;
  int32_t Currency = 0;
  int32_t Quantity = 0;
  int32_t DecoPoint = 0;
  // These four are doubles, so they can hold fractions and amounts above the int32_t limit of
  // 2147483647; casting them to int32_t loses both.
  double Upgrade_Price = 0;
  double Upgrade_Value = 0;
  double Price = 0;
  double Price_Value = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Effect_Kind", Effect_Kind);
    v("Stat", Stat);
    v("Value", Value);
    v("Currency", Currency);
    v("Quantity", Quantity);
    v("DecoPoint", DecoPoint);
    v("Upgrade_Price", Upgrade_Price);
    v("Upgrade_Value", Upgrade_Value);
    v("Price", Price);
    v("Price_Value", Price_Value);
  }
};
