#pragma once
// Player record kind PlacementArea (9): one row per placement area: town areas have space numbers
// above 11 (12 is the first), house floors below 4 (0 the ground floor). Without a saved list the
// player has the two built-in bought areas 12 and 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/ReadWriteJsonData.h"

struct Json_Client_PlacementArea {
  int32_t PlaceSpaceNum = 0;
  bool Purchased = false;
  bool IsRunning = false;

  Json_Client_PlacementArea() = default;
  explicit Json_Client_PlacementArea(int32_t placeSpaceNum) : PlaceSpaceNum(placeSpaceNum) {}

  template <class V>
  void Visit(V& v) {
    v("PlaceSpaceNum", PlaceSpaceNum);
    v("Purchased", Purchased);
    v("IsRunning", IsRunning);
  }
};

class PlacementAreaLoader final : public ReadWriteJsonData<Json_Client_PlacementArea, int32_t> {
 public:
  PlacementAreaLoader();
  // The loads rebuild the list instead of merging.
  void Overwrite() override {}
  List SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) override;
  // The two built-in rows: 12, then 0, both bought.
  List DumpReset();

  static List BuiltInRows();
  // One row per element of a JSON array text; a member that is missing, null or unreadable takes
  // its fallback (PlaceSpaceNum 9999, flags false); damaged (when given) tells whether a member
  // was there but did not read. Throws RecordLoadError when data is not a JSON array of objects.
  // A local copy with such a member gives way to the server's copy when the server lists one; a
  // server copy with one is not taken.
  static List SetPlacementAreaData(std::string_view data, bool* damaged = nullptr);

 protected:
  // The common load, starting from the built-in rows and taking a local dump's rows as they are;
  // a dump without data reads as an empty record.
  List StartingRows(const std::string&, bool) override { return BuiltInRows(); }
  bool LocalDataRequired() const override { return false; }
  void TakeLocalDump(const DumpData& dump) override;
};
