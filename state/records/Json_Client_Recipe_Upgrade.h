#pragma once
// Player record kind Recipe_Upgrade (53, server key "RecipeUpgrade"): one row per recipe: its
// upgrade level.
#include <cstdint>
#include <string_view>

#include "state/ReadWriteJsonData.h"
#include "state/records/RecordBounds.h"

struct Json_Client_Recipe_Upgrade {
  // What play makes of a saved row: a level from 1 to the recipe's top, the highest level whose
  // upgrades cost no more pieces than an item holds (RecipeTopLevel).
  static const RowBounds<Json_Client_Recipe_Upgrade>& Bounds();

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

 protected:
  List ParseSavedRows(std::string_view text) override;
};
