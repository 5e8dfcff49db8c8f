#pragma once
// Player record kind ResidentHouseFurniture (24, server key "RHFurniture"): one furniture place
// in a resident house (its place among its siblings, the house "<resident>_House", cleared). No
// default rows: the list is exactly what was saved.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "state/ReadWriteJsonData.h"

struct Json_Client_ResidentHouseFurniture {
  int32_t Index = 0;
  std::string HouseName;
  bool IsClear = false;

  Json_Client_ResidentHouseFurniture() = default;
  Json_Client_ResidentHouseFurniture(int32_t index, std::string houseName, bool clear)
      : Index(index), HouseName(std::move(houseName)), IsClear(clear) {}

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("HouseName", HouseName);
    v("IsClear", IsClear);
  }
};

class ResidentHouseFurnitureLoader final : public ReadWriteJsonData<Json_Client_ResidentHouseFurniture, int32_t> {
 public:
  ResidentHouseFurnitureLoader();
  void Overwrite() override {}
  List Load() override;
  List SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) override;
  // A new empty list.
  List DumpReset();
};
