#pragma once
// Player record kind EventPackage (51): one row per event package: buys left, the end of its
// limited time, its state.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_EventPackage {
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

class EventPackageLoader final : public ReadWriteJsonData<Json_Client_EventPackage, int32_t> {
 public:
  EventPackageLoader();
  void Overwrite() override;
  void DevOverwrite() override { OverwriteFromClientFile(); }
};
