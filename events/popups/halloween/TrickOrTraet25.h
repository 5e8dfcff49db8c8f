#pragma once
// One prize of the trick-or-treat doors: its code and amount (a whole number as text).
#include <string>
#include <vector>

struct TrickOrTraet25 {
  std::string rewardCode;
  std::string rewardValue;

  bool operator==(const TrickOrTraet25&) const = default;
};

namespace trick_or_treat {

constexpr const char* kEventCode = "Event_Halloween25";
constexpr const char* kGhost = "Ghost";
constexpr const char* kCurrency = "EventCurrency_Halloween25";

// The six prizes of every play, before shuffling.
std::vector<TrickOrTraet25> Prizes();
// The four amounts in their order: fish coins, diamonds, catnip, event currency.
const char* const kAmountCodes[4] = {"FishCoin", "Diamond", "Catnip", kCurrency};
// The reward id paid for a prize code ("102", "101", "103", "900"); empty for the ghost.
std::string RewardId(const std::string& code);
// Adds a prize to the collected list: an entry of the same code sums up (no decimals).
void AddReward(std::vector<TrickOrTraet25>& list, const TrickOrTraet25& prize);

}  // namespace trick_or_treat
