#pragma once
// Player record kind Cookware_Pass (39): one row per cookware pass: per step "true"/"false" joined
// by "/" for the bought paid track and the taken paid reward.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Cookware_Pass {
  int32_t Index = 0;
  std::string Purcahsed;
  std::string PayOwned;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Purcahsed", Purcahsed);
    v("PayOwned", PayOwned);
  }
};

class Cookware_PassLoader final : public ReadWriteJsonData<Json_Client_Cookware_Pass, int32_t> {
 public:
  Cookware_PassLoader();
  void Overwrite() override;
};
