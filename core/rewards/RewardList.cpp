/*
 * Reads reward lists and coin amounts from text. SplitEntries cuts a column at "@" into pieces
 * that ParseEntry can take one by one, while ParseFlat walks a single run of triples.
 */
#include "core/rewards/RewardList.h"

#include <charconv>
#include <cstdint>

#include "engine/text/Split.h"
#include "missions/OfflineRewardManager.h"

namespace rewards {

std::vector<RewardData> ParseFlat(std::string_view text) {
  std::vector<RewardData> out;
  const std::vector<std::string> pieces = engine::text::Split(text, '/');
  // The bound i + 2 keeps all three reads inside the list: with 7 pieces i takes 0 and 3, and the
  // seventh piece is dropped.
  for (std::size_t i = 0; i + 2 < pieces.size(); i += 3) out.push_back({pieces[i], pieces[i + 1], pieces[i + 2]});
  return out;
}

std::vector<RewardData> ParseEntry(std::string_view entry) {
  const std::vector<std::string> pieces = engine::text::Split(entry, '/');
  if (pieces.size() < 3) return {};
  // Pieces after the third are ignored, so an entry gives at most one reward.
  return {RewardData{pieces[0], pieces[1], pieces[2]}};
}

std::vector<std::string> SplitEntries(std::string_view text) { return engine::text::Split(text, '@'); }

namespace {

// A whole number that fills the whole text.
bool ReadWhole(std::string_view text, int64_t& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars stops at the first character it cannot use, so the end is checked too: "12x" reads
  // 12 but is refused.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

engine::BigNumber CoinAmount(std::string_view value, const engine::BigNumber& perMinute) {
  if (!value.empty() && (value.back() == 'h' || value.back() == 'm')) {
    int64_t count = 0;
    // A lone "h" or "m" leaves no digits to read and gives 0.
    if (!ReadWhole(value.substr(0, value.size() - 1), count)) return engine::BigNumber(0);
    // "2h" becomes 120 minutes, "30m" stays 30.
    const int64_t minutes = value.back() == 'h' ? count * 60 : count;
    return perMinute * engine::BigNumber(minutes);
  }
  return engine::BigNumber::Parse(value).value_or(engine::BigNumber(0));
}

engine::BigNumber CoinAmount(std::string_view value) {
  return CoinAmount(value, OfflineRewardManager::GetOfflineRewardValuePerMin());
}

}  // namespace rewards
