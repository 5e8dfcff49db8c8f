/*
 * Row mixing scalars with integer lists; Visit passes each vector whole, so a visitor must also
 * accept std::vector<int32_t>.
 */
#pragma once
// Static table "EventRemodelMission": remodel-event missions.
// Rows are values: lookups hand out copies.
#include <cstdint>
#include <string>
#include <vector>

struct Json_Model_EventRemodelMission {
  int32_t Index = 0;
  std::string MissionName;
  // These three lists are sized independently, so check each length before using one index across
  // them.
  std::vector<int32_t> SuccessCount;
  std::vector<int32_t> MoneyType;
  std::vector<int32_t> Reward;
  std::string EndRewardType;
  std::string EndReward;

  template <class V>
  void Visit(V& v) {
    v("Index", Index);
    v("MissionName", MissionName);
    v("SuccessCount", SuccessCount);
    v("MoneyType", MoneyType);
    v("Reward", Reward);
    v("EndRewardType", EndRewardType);
    v("EndReward", EndReward);
  }
};
