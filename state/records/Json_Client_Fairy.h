#pragma once
// Player record kind Fairy (16): one row per fairy: caught at least once, times caught.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Fairy {
  int32_t Index = 0;
  std::string CodeName;
  bool Owned = false;
  int32_t CatchCount = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("Owned", Owned);
    v("CatchCount", CatchCount);
  }
};

class FairyLoader final : public ReadWriteJsonData<Json_Client_Fairy, int32_t> {
 public:
  FairyLoader();
  void Overwrite() override;
};
