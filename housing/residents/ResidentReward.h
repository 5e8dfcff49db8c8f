#pragma once
// One level reward a resident has reached: its level and the reward row's entries for it. Type
// "0" is diamonds (Value the amount), "1" a profile image, "2" a furniture, "3" a costume (Reward
// the item code). Owned is the claim flag as stored ("false" when unclaimed).
#include <cstdint>
#include <string>

struct ResidentReward {
  int32_t Level = 0;
  std::string Type;
  std::string Reward;
  std::string Value;
  std::string Owned;
};
