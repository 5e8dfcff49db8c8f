#pragma once
// Player record kind PlayerInventory (1): one row per currency or inventory item (Index = the
// inventory table row's Index; 100 Coin, 101 Diamond, 102 FishCoin, 103 Catnip, 104 Chur,
// 105 GoldScoop, 106 CoffeeBeans, 107 EventRelease_Currency), the amount as text.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/ReadWriteJsonData.h"

struct Json_Client_PlayerInventory {
  int32_t Index = 0;
  std::string value;
  bool owned = false;
  bool notice = false;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("value", value);
    v("owned", owned);
    v("notice", notice);
  }
};

class PlayerInventoryLoader final : public ReadWriteJsonData<Json_Client_PlayerInventory, int32_t> {
 public:
  PlayerInventoryLoader();
  void Overwrite() override;

  // Saved rows read member by member: "Index" as a 32-bit integer, "value" as text, "owned" and
  // "notice" as flags, whatever their JSON types; a missing or unreadable member fails the load.
  static List ReadSavedRows(std::string_view text);

 protected:
  List ParseSavedRows(std::string_view text) override { return ReadSavedRows(text); }
  // Decided by the stored record's own key (never one of the compressed kinds here).
  bool DecompressLocal(const DumpData& dump) const override {
    return dump.key == "Furniture" || dump.key == "Customize" || dump.key == "PlaceFurniture";
  }
};
