#pragma once
// Player record kind ResidentHouseMission (25, server key "RHMission"): a resident house's
// mission (the house name, its count, completed). No default rows: the list is exactly what was
// saved.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "state/ReadWriteJsonData.h"

struct Json_Client_ResidentHouseMission {
  std::string Name;
  int32_t Count = 0;
  bool IsCompleted = false;

  Json_Client_ResidentHouseMission() = default;
  Json_Client_ResidentHouseMission(std::string name, int32_t count) : Name(std::move(name)), Count(count) {}

  template <class V>
  void Visit(V& v) {
    v("Name", Name);
    v("Count", Count);
    v("IsCompleted", IsCompleted);
  }
};

class ResidentHouseMissionLoader final : public ReadWriteJsonData<Json_Client_ResidentHouseMission, int32_t> {
 public:
  ResidentHouseMissionLoader();
  void Overwrite() override {}
  List Load() override;
  List SuccessDumpLoad(std::string_view key, std::string_view version, std::string_view data) override;
  // A new empty list.
  List DumpReset();
};
