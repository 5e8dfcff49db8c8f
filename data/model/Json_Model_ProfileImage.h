#pragma once
// Static table "ProfileImage": profile images and frames.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_ProfileImage {
  int32_t Index = 0;
  std::string CodeName;
  std::string Get_Terms;
  int32_t SuccessCount = 0;
  std::string Content;
  int32_t Type = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Get_Terms", Get_Terms);
    v("SuccessCount", SuccessCount);
    v("Content", Content);
    v("Type", Type);
  }
};
