#pragma once
// Static table "Collect_Friend": friend encyclopedia.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Collect_Friend {
  int32_t Index = 0;
  std::string Kind;
  std::string CodeName;
  int32_t Illust = 0;
  int32_t SuccessCount = 0;
  int32_t Currency = 0;
  int32_t Quantity = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Kind", Kind);
    v("CodeName", CodeName);
    v("Illust", Illust);
    v("SuccessCount", SuccessCount);
    v("Currency", Currency);
    v("Quantity", Quantity);
  }
};
