#pragma once
// Player record kind ResidentReward (29): one row per resident: the claim marks of the resident's
// level rewards, entries joined by "/". Saved rows pair with default rows by position.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/ReadWriteJsonData.h"

struct Json_Client_ResidentReward {
  int32_t Index = 0;
  std::string Owned;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("Owned", Owned);
  }
};

class ResidentRewardLoader final : public ReadWriteJsonData<Json_Client_ResidentReward, int32_t> {
 public:
  ResidentRewardLoader();
  // The default row at each saved row's position takes its Owned; more saved rows than default
  // rows fail the load.
  void Overwrite() override;

  // Saved rows read member by member: "Index" as a 32-bit integer and "Owned" as text, whatever
  // their JSON types; a missing or unreadable member fails the load.
  static List ReadSavedRows(std::string_view text);

 protected:
  List ParseSavedRows(std::string_view text) override { return ReadSavedRows(text); }
  bool DecompressLocal(const DumpData& dump) const override {
    return dump.key == "Furniture" || dump.key == "Customize" || dump.key == "PlaceFurniture";
  }
};
