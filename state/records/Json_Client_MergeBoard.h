#pragma once
// Player record kind MergeBoard (41): one row per merge board slot: the slot state name ("Empty",
// "Owned", "Packed") and the item on it.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_MergeBoard {
  int32_t Index = 0;
  std::string State;
  std::string OwnedItem;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("State", State);
    v("OwnedItem", OwnedItem);
  }
};

class MergeBoardLoader final : public ReadWriteJsonData<Json_Client_MergeBoard, int32_t> {
 public:
  MergeBoardLoader();
  void Overwrite() override;
};
