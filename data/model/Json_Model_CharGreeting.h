#pragma once
// Static table "CharGreeting": greeting lines.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_CharGreeting {
  int32_t Index = 0;
  std::string Char;
  std::string Char_Hello01;
  std::string Char_Bye01;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Char", Char);
    v("Char_Hello01", Char_Hello01);
    v("Char_Bye01", Char_Bye01);
  }
};
