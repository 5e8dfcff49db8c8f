#pragma once
// Player record kind Cookware (15): one row per cooking station: level and whether it has been
// opened.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Cookware {
  int32_t Index = 0;
  int32_t CookwareLv = 0;
  bool IsFound = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CookwareLv", CookwareLv);
    v("IsFound", IsFound);
  }
};

class CookwareLoader final : public ReadWriteJsonData<Json_Client_Cookware, int32_t> {
 public:
  CookwareLoader();
  void Overwrite() override;
};
