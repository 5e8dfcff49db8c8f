#pragma once
// Static table "SkinColor": skin colours.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_SkinColor {
  int32_t Index = 0;
  std::string CodeName;
  std::string SkinColor;
  std::string CheekColor;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("SkinColor", SkinColor);
    v("CheekColor", CheekColor);
  }
};
