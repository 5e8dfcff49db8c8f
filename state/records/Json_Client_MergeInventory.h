#pragma once
// Player record kind MergeInventory (58): one row per merge inventory slot: the stored item (empty
// when free) and whether it is unlocked.
#include <cstdint>
#include <string>

#include "state/ReadWriteJsonData.h"

struct Json_Client_MergeInventory {
  int32_t Index = 0;
  std::string ItemName;
  bool Open = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("ItemName", ItemName);
    v("Open", Open);
  }
};

class MergeInventoryLoader final : public ReadWriteJsonData<Json_Client_MergeInventory, int32_t> {
 public:
  MergeInventoryLoader();
  void Overwrite() override;
  void DevOverwrite() override { OverwriteFromClientFile(); }
};
