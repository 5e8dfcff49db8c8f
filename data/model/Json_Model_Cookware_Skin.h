#pragma once
// Static table "Cookware_Skin": station skins.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Cookware_Skin {
  int32_t Index = 0;
  std::string CodeName;
  int32_t Grade = 0;
  int32_t DecoPoint = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Grade", Grade);
    v("DecoPoint", DecoPoint);
  }
};
