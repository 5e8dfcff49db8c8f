#pragma once
// Player record kind Information_Upgrade (22, server key "InfoUpgrade"): one row per
// information-desk upgrade line: its level.
#include <cstdint>
#include <string_view>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Information_Upgrade {
  int32_t Index = 0;
  int32_t Lv = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Lv", Lv);
  }
};

class Information_UpgradeLoader final : public ReadWriteJsonData<Json_Client_Information_Upgrade, int32_t> {
 public:
  Information_UpgradeLoader();
  void Overwrite() override;
  // A server record "[]" gives the default rows (log "Info Reset").
  List SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) override;
};
