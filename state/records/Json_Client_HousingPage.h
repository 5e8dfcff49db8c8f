#pragma once
// Housing pages: the rows of the quick-housing page boxes (a page's name, the house it shows, its
// state, its placed furniture and wallpapers). A record class without a kind of the store: no
// server key and no store list; read like the compressed kinds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/ReadWriteJsonData.h"
#include "state/records/Json_Client_PlacementFurniture.h"

struct Json_Client_HousingPage {
  int32_t Index = 0;
  std::optional<std::string> PageName;
  std::string PlayerHouseName;
  std::string State;
  std::vector<Json_Client_PlacementFurniture> FurnitureList;
  std::vector<std::string> RoomWallPaperList;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("PageName", PageName);
    v("PlayerHouseName", PlayerHouseName);
    v("State", State);
    v("FurnitureList", FurnitureList);
    v("RoomWallPaperList", RoomWallPaperList);
  }
};

class HousingPageLoader final : public ReadWriteJsonData<Json_Client_HousingPage, int32_t> {
 public:
  HousingPageLoader();
  // Saved rows without a PageName are not paired.
  void Overwrite() override;

 protected:
  // The local dump file is read under the page rows' key.
  void SetDumpPath() override {
    ReadWriteJsonData::SetDumpPath();
    _dumpKey = "HousingPage";
  }
  std::string ServerRecordText(std::string_view data) const override {
    return record_io::PlainRecordText(std::string(data));
  }
  bool DecompressLocal(const DumpData&) const override { return true; }
};
