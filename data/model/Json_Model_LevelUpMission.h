#pragma once
// Static table "LevelUpMission": missions for the next player level.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_LevelUpMission {
  int32_t Index = 0;
  int32_t TargetLv = 0;
  std::string MissionName;
  std::string SuccessCount;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("TargetLv", TargetLv);
    v("MissionName", MissionName);
    v("SuccessCount", SuccessCount);
  }
};
