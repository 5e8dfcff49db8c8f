#pragma once
// Player record kind Recipe_Upgrade (53, server key "RecipeUpgrade"): one row per recipe: its
// upgrade level.
#include <cstdint>
#include <string_view>

#include "state/ReadWriteJsonData.h"

struct Json_Client_Recipe_Upgrade {
  int32_t Index = 0;
  int32_t RecipeLv = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("RecipeLv", RecipeLv);
  }
};

class Recipe_UpgradeLoader final : public ReadWriteJsonData<Json_Client_Recipe_Upgrade, int32_t> {
 public:
  Recipe_UpgradeLoader();
  void Overwrite() override;
  void DevOverwrite() override { OverwriteFromClientFile(); }
  // A server record "[]" resets every recipe to its default level (log "RecipeUpgrade Reset").
  List SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) override;
};
