#pragma once
// Player record kind Remodeling (52): one row per remodeling decoration: owned, badge, equipped.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Remodeling {
  int32_t Index = 0;
  bool Owned = false;
  bool Notice = false;
  bool IsEquipped = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Owned", Owned);
    v("Notice", Notice);
    v("IsEquipped", IsEquipped);
  }
};

class RemodelingLoader final : public ReadWriteJsonData<Json_Client_Remodeling, int32_t> {
 public:
  RemodelingLoader();
  void Overwrite() override;
  void DevOverwrite() override { OverwriteFromClientFile(); }
};
