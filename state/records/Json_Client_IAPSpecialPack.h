#pragma once
// Player record kind IAPSpecialPack (56): one row per special pack: per step "true"/"false" joined
// by "/" for bought and reward taken.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_IAPSpecialPack {
  int32_t Index = 0;
  std::string Purchased;
  std::string Owned;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Purchased", Purchased);
    v("Owned", Owned);
  }
};

class IAPSpecialPackLoader final : public ReadWriteJsonData<Json_Client_IAPSpecialPack, int32_t> {
 public:
  IAPSpecialPackLoader();
  void Overwrite() override;
};
