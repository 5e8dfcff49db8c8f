#pragma once
// Player record kind PlayerInventory (1): one row per currency or inventory item (Index = the
// inventory table row's Index; 100 Coin, 101 Diamond, 102 FishCoin, 103 Catnip, 104 Chur,
// 105 GoldScoop, 106 CoffeeBeans, 107 EventRelease_Currency), the amount as text.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/ReadWriteJsonData.h"
#include "state/records/RecordBounds.h"

struct Json_Client_PlayerInventory {
  // What play makes of a saved row's amount: an item (any Index but the currencies 100 to 107) a
  // whole count from 0 to 10000 (9999 held, one more in the records of a purchase made at the
  // cap); a currency a finite amount from 0 up to the largest whole amount its number type keeps
  // exactly (below 10^34 for Coin and Chur, at most 2^53 for the others).
  static const RowBounds<Json_Client_PlayerInventory>& Bounds();
  static bool IsCurrencyIndex(int32_t index) { return index >= 100 && index <= 107; }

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
  // "notice" as flags, whatever their JSON types; a missing or unreadable member, or an amount
  // beyond the bounds, fails the load.
  static List ReadSavedRows(std::string_view text);

 protected:
  List ParseSavedRows(std::string_view text) override { return ReadSavedRows(text); }
  // Decided by the stored record's own key (never one of the compressed kinds here).
  bool DecompressLocal(const DumpData& dump) const override {
    return dump.key == "Furniture" || dump.key == "Customize" || dump.key == "PlaceFurniture";
  }
};
