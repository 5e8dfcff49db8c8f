#pragma once
// One reward as the rewards-received popup "MailReward" shows it: its type ("Currency", "Dia",
// ...), its id and its value, all as text, and the kind its type names and the currency row its id
// names, read when it is made.
#include <string>
#include <utility>

#include "core/rewards/CurrencyIndex.h"
#include "core/rewards/RewardKind.h"

struct RewardData {
  RewardData() = default;
  RewardData(std::string type, std::string id, std::string value)
      : rewardType(std::move(type)), rewardId(std::move(id)), rewardValue(std::move(value)),
        kind(rewards::KindOf(rewardType)), currency(rewards::CurrencyOf(rewardId)) {}

  std::string rewardType;
  std::string rewardId;
  std::string rewardValue;
  RewardKind kind = RewardKind::Other;
  CurrencyIndex currency = CurrencyIndex::None;

  bool operator==(const RewardData&) const = default;
};
