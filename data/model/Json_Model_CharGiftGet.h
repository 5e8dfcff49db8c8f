#pragma once
// Static table "CharGiftGet": gift lines.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_CharGiftGet {
  int32_t Index = 0;
  std::string Char;
  std::string Char_Gift;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Char", Char);
    v("Char_Gift", Char_Gift);
  }
};
