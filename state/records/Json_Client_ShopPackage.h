#pragma once
// Player record kind ShopPackage (35): one row per shop package: purchases left, the end of its
// limited-time window ("MM/dd/yyyy HH:mm:ss", empty before it starts), 0 offered / 1 closed.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_ShopPackage {
  int32_t Index = 0;
  int32_t Buy = 0;
  std::string VariableTime;
  int32_t State = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Buy", Buy);
    v("VariableTime", VariableTime);
    v("State", State);
  }
};

class ShopPackageLoader final : public ReadWriteJsonData<Json_Client_ShopPackage, int32_t> {
 public:
  ShopPackageLoader();
  void Overwrite() override;
};
