/*
 * Holds the door game's prize set, the reward ids of its codes and the rule for merging finds.
 */
#include "events/popups/halloween/TrickOrTraet25.h"

#include "engine/text/Format.h"

namespace trick_or_treat {

std::vector<TrickOrTraet25> Prizes() {
  // The event currency is hidden twice; finding both leaves a single entry of 350 through
  // AddReward.
  return {{"FishCoin", "100"}, {"Diamond", "30"}, {"Catnip", "25"}, {kCurrency, "100"}, {kCurrency, "250"}, {kGhost, "0"}};
}

std::string RewardId(const std::string& code) {
  if (code == "FishCoin") return "102";
  if (code == "Diamond") return "101";
  if (code == "Catnip") return "103";
  if (code == kCurrency) return "900";
  return {};
}

void AddReward(std::vector<TrickOrTraet25>& list, const TrickOrTraet25& prize) {
  for (TrickOrTraet25& entry : list)
    if (entry.rewardCode == prize.rewardCode) {
      // Text that does not parse counts as 0, so the other amount is kept.
      const double sum = engine::text::ParseDouble(entry.rewardValue).value_or(0) +
                         engine::text::ParseDouble(prize.rewardValue).value_or(0);
      entry.rewardValue = engine::text::FormatFixed(sum, 0);
      return;
    }
  list.push_back(prize);
}

}  // namespace trick_or_treat
