/*
 * Defines a merge order row and its loader, whose rows are keyed by an integer.
 */
#pragma once
// Player record kind MergeMission (42): one row per merge order slot.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_MergeMission {
  int32_t Index = 0;
  std::string CharacterName;
  std::string Item_01;
  std::string Item_02;
  bool IsSpecial = false;
  bool IsReroll = false;

  // Passes each field with its key to the given visitor. A new field must be listed here too, or
  // visitors will not see it.
  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CharacterName", CharacterName);
    v("Item_01", Item_01);
    v("Item_02", Item_02);
    v("IsSpecial", IsSpecial);
    v("IsReroll", IsReroll);
  }
};

class MergeMissionLoader final : public ReadWriteJsonData<Json_Client_MergeMission, int32_t> {
 public:
  MergeMissionLoader();
  void Overwrite() override;
};
