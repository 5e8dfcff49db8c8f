#pragma once
// Static table "Customize": costumes.
// Rows are shared: lookups hand out the stored row.
#include <cstdint>
#include <string>

struct Json_Model_Customize {
  int32_t Index = 0;
  std::string CodeName;
  int32_t Level = 0;
  int32_t Category = 0;
  std::string Attachment;
  int32_t Currency = 0;
  int32_t Price = 0;
  int32_t SetKind = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Level", Level);
    v("Category", Category);
    v("Attachment", Attachment);
    v("Currency", Currency);
    v("Price", Price);
    v("SetKind", SetKind);
  }
};
