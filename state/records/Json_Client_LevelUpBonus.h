#pragma once
// Player record kind LevelUpBonus (14): one row per player level: its three bonus rewards taken.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_LevelUpBonus {
  int32_t Level = 0;
  bool Owned01 = false;
  bool Owned02 = false;
  bool Owned03 = false;

  template <class V>
  void Visit(V& v) {
    v("Level", Level);
    v("Owned01", Owned01);
    v("Owned02", Owned02);
    v("Owned03", Owned03);
  }
};

class LevelUpBonusLoader final : public ReadWriteJsonData<Json_Client_LevelUpBonus, int32_t> {
 public:
  LevelUpBonusLoader();
  void Overwrite() override;
};
