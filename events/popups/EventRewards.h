#pragma once
// Opens the rewards popup "MailReward" and fills it with the rewards once it is there; after runs
// right after the filling.
#include <functional>
#include <vector>

#include "core/rewards/RewardData.h"

namespace event_rewards {

void ShowRewards(std::vector<RewardData> rewards, std::function<void()> after = nullptr);

}  // namespace event_rewards
