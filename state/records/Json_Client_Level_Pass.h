#pragma once
// Player record kind Level_Pass (40): one row per level pass: per level "true"/"false" joined by
// "/" for both tracks' rewards and badges.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Level_Pass {
  int32_t Index = 0;
  std::string FreeOwned;
  std::string PayOwned;
  std::string FreeNotice;
  std::string PayNotice;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("FreeOwned", FreeOwned);
    v("PayOwned", PayOwned);
    v("FreeNotice", FreeNotice);
    v("PayNotice", PayNotice);
  }
};

class Level_PassLoader final : public ReadWriteJsonData<Json_Client_Level_Pass, int32_t> {
 public:
  Level_PassLoader();
  void Overwrite() override;
};
