#pragma once
// One reward as the rewards-received popup "MailReward" shows it: its type ("Currency", "Dia",
// ...), its id and its value, all as text.
#include <string>

struct RewardData {
  std::string rewardType;
  std::string rewardId;
  std::string rewardValue;

  bool operator==(const RewardData&) const = default;
};
