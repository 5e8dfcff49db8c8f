#pragma once
// Static table "Tutorial": tutorial dialogue lines.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Tutorial {
  int32_t Index = 0;
  std::string CodeName;
  std::string Char_Name;
  int32_t Speaker = 0;
  std::string Emotion;
  bool Pause = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Char_Name", Char_Name);
    v("Speaker", Speaker);
    v("Emotion", Emotion);
    v("Pause", Pause);
  }
};
