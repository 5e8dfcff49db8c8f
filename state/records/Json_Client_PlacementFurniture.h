#pragma once
// Player record kind PlacementFurniture (7, server key "PlaceFurniture"): one row per placed
// object (furniture, floor tile, rug, wall object or resident house) with its anchor cell. Saved
// compressed; no default rows: the list is the saved list, rebuilt member by member.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "housing/FitSizeData.h"
#include "state/ReadWriteJsonData.h"

struct Json_Client_PlacementFurniture {
  int32_t Index = 0;
  std::string Name;
  std::string Key;  // the anchor cell, "X:{0}Y:{1}"
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Layer = 0;  // -1 floor tile, 0 wall, 1 rug, 2 ordinary furniture
  bool Flip = false;
  int32_t SavedTime = 0;
  int32_t PlacedAreaNum = 0;
  std::string ResidentName;

  // The cell key of the grid's slot tables: "X:" + x + "Y:" + y.
  static std::string CellKey(int x, int y);

  // The cells the object covers, relative to its anchor (mirrored when flip is set); the footprint
  // is loaded once per Name.
  std::vector<FitCell> GetFits(bool flip);

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Name", Name);
    v("Key", Key);
    v("X", X);
    v("Y", Y);
    v("Layer", Layer);
    v("Flip", Flip);
    v("SavedTime", SavedTime);
    v("PlacedAreaNum", PlacedAreaNum);
    v("ResidentName", ResidentName);
  }

 private:
  // Not saved.
  std::shared_ptr<const FitSizeData> _data;
  std::string _curName;
  bool _fitSizeLoaded = false;
};

class PlacementFurnitureLoader final : public ReadWriteJsonData<Json_Client_PlacementFurniture, int32_t> {
 public:
  PlacementFurnitureLoader();
  // The loads rebuild the list instead of merging.
  void Overwrite() override {}
  List Load() override;
  List SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) override;
  // An empty list.
  List DumpReset();

  // One row per element of a JSON array text; a member that is missing, null or unreadable takes
  // its fallback (0, "", false; PlacedAreaNum 9999); damaged (when given) tells whether a member
  // was there but did not read. Throws RecordLoadError when data is not a JSON array of objects.
  // A local copy with such a member gives way to the server's copy when the server lists one; a
  // server copy with one is not taken.
  static List SetPlaceFurnitureData(std::string_view data, bool* damaged = nullptr);
};
