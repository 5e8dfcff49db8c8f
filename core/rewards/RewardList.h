#pragma once
// Reward lists written as text. The flat form is "type/id/value/type/id/value/..." (whole triples
// only; a trailing "/" is ignored); the entry form joins such triples with "@", one per entry.
#include <string>
#include <string_view>
#include <vector>

#include "core/rewards/RewardData.h"
#include "engine/math/BigNumber.h"

namespace rewards {

// The flat form: n pieces give n / 3 rewards in order; fewer than three pieces none.
std::vector<RewardData> ParseFlat(std::string_view text);
// One "type/id/value" entry of the "@" form; an entry of fewer than three pieces gives nothing.
std::vector<RewardData> ParseEntry(std::string_view entry);
// The "@"-separated entries of a column, in order.
std::vector<std::string> SplitEntries(std::string_view text);

// A coin amount: "nh" is n hours of offline income, "nm" n minutes, a plain number that many
// coins. perMinute is the offline income of one minute. Unreadable text is 0.
engine::BigNumber CoinAmount(std::string_view value, const engine::BigNumber& perMinute);
// CoinAmount at the current offline income per minute.
engine::BigNumber CoinAmount(std::string_view value);

}  // namespace rewards
