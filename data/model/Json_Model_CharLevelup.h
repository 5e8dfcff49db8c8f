#pragma once
// Static table "CharLevelup": level-up lines.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_CharLevelup {
  int32_t Index = 0;
  std::string Char;
  std::string Char_Levelup;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Char", Char);
    v("Char_Levelup", Char_Levelup);
  }
};
