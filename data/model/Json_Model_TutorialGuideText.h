#pragma once
// Static table "TutorialGuideText": tutorial guide texts.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_TutorialGuideText {
  int32_t Index = 0;
  std::string CodeName;
  std::string Char_Image;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Char_Image", Char_Image);
  }
};
