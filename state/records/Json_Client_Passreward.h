#pragma once
// Player record kind Passreward (28): one row per pass reward step: both tracks' claim and badge
// flags.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Passreward {
  int32_t Index = 0;
  bool FreeOwned = false;
  bool FreeNotice = false;
  bool PayOwned = false;
  bool PayNotice = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("FreeOwned", FreeOwned);
    v("FreeNotice", FreeNotice);
    v("PayOwned", PayOwned);
    v("PayNotice", PayNotice);
  }
};

class PassrewardLoader final : public ReadWriteJsonData<Json_Client_Passreward, int32_t> {
 public:
  PassrewardLoader();
  void Overwrite() override;
};
