#pragma once
// Player record kind SpecialDeco (27): one row per special decoration: found (adds its decoration
// points) and level.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_SpecialDeco {
  int32_t Index = 0;
  bool IsFound = false;
  int32_t SpecialDecoLv = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("IsFound", IsFound);
    v("SpecialDecoLv", SpecialDecoLv);
  }
};

class SpecialDecoLoader final : public ReadWriteJsonData<Json_Client_SpecialDeco, int32_t> {
 public:
  SpecialDecoLoader();
  void Overwrite() override;
};
