/*
 * Row of one remodeling decoration, with Visit offering each field under its column name.
 */
#pragma once
// Static table "Remodeling": remodeling decorations.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_Remodeling {
  int32_t Index = 0;
  std::string CodeName;
  std::string DecoName;
  std::string EventCode;
  int32_t Category = 0;
  int32_t Money = 0;
  // Text here, though Furniture keeps Price as int32_t, so it needs parsing before any arithmetic;
  // Effect_Num is text as well.
  std::string Price;
  int32_t SetKind = 0;
  std::string Effect_Num;
  double Effect_Value = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("DecoName", DecoName);
    v("EventCode", EventCode);
    v("Category", Category);
    v("Money", Money);
    v("Price", Price);
    v("SetKind", SetKind);
    v("Effect_Num", Effect_Num);
    v("Effect_Value", Effect_Value);
  }
};
