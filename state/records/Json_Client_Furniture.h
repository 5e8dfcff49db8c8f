#pragma once
// Player record kind Furniture (5): one row per furniture the player has owned. Saved compressed;
// no default rows: the list is the saved list, rebuilt member by member.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/ReadWriteJsonData.h"
#include "state/records/RecordBounds.h"

struct Json_Client_Furniture {
  // What play makes of the counts: HeldQty and TotalQty at most 9999 (the item cap the grants keep).
  static const RowBounds<Json_Client_Furniture>& Bounds();

  int32_t Index = 0;
  std::string CodeName;
  int32_t HeldQty = 0;
  int32_t Notice = 0;
  bool Owned = false;
  int32_t LibraryNotice = 0;
  int32_t TotalQty = 0;
  int32_t SelectedQty = 0;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("CodeName", CodeName);
    v("HeldQty", HeldQty);
    v("Notice", Notice);
    v("Owned", Owned);
    v("LibraryNotice", LibraryNotice);
    v("TotalQty", TotalQty);
    v("SelectedQty", SelectedQty);
  }
};

class FurnitureLoader final : public ReadWriteJsonData<Json_Client_Furniture, int32_t> {
 public:
  FurnitureLoader();
  // The loads rebuild the list instead of merging.
  void Overwrite() override {}
  List Load() override;
  List SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) override;

  // One row per element of a JSON array text; a member that is missing, null or unreadable takes
  // its fallback (0, "" or false) and a negative HeldQty or TotalQty becomes 0; damaged (when
  // given) tells whether a member was there but did not read. Throws RecordLoadError when data is
  // not a JSON array of objects or a count is beyond the bounds. A local copy with a member that
  // does not read gives way to the server's copy when the server lists one; a server copy with one
  // is not taken.
  static List SetFurnitureData(std::string_view data, bool* damaged = nullptr);
};
