#pragma once
// Static table "SeasonPass": season passes.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>

struct Json_Model_SeasonPass {
  int32_t Index = 0;
  std::string PassName;
  int32_t MaxLevel = 0;
  std::string FreeReward;
  std::string PayReward;
  std::string PassMission;
  std::string TargetExp;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("PassName", PassName);
    v("MaxLevel", MaxLevel);
    v("FreeReward", FreeReward);
    v("PayReward", PayReward);
    v("PassMission", PassMission);
    v("TargetExp", TargetExp);
  }
};
