#include "data/model/RecipeUpgradeCost.h"

#include <climits>
#include <string_view>

#include "engine/text/Format.h"

namespace {

// "a/b/c" as three whole numbers; anything else as three zeros.
RecipePieces ParsePieces(std::string_view text) {
  RecipePieces counts{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < kRecipePieceKinds; ++i) {
    const std::size_t slash = text.find('/', start);
    const bool last = i + 1 == kRecipePieceKinds;
    if (last != (slash == std::string_view::npos)) return {};
    const auto value = engine::text::ParseInt32(text.substr(start, last ? std::string_view::npos : slash - start));
    if (!value) return {};
    counts[i] = *value;
    start = slash + 1;
  }
  return counts;
}

}  // namespace

RecipePieces RecipeUpgradeCost(const Json_Model_RecipeUpgrade& row, int32_t level) {
  const RecipePieces base = ParsePieces(row.RecipeItem);
  const RecipePieces step = ParsePieces(row.RecipeItem_Upgrade);
  const RecipePieces plus = ParsePieces(row.RecipeItem_Plus);
  RecipePieces cost{};
  for (std::size_t i = 0; i < kRecipePieceKinds; ++i) cost[i] = base[i] + (level - 1) * step[i] + plus[i] * (level / 10);
  return cost;
}

std::optional<int32_t> RecipeTopLevel(const Json_Model_RecipeUpgrade& row, int64_t mostHeld) {
  const RecipePieces base = ParsePieces(row.RecipeItem);
  const RecipePieces step = ParsePieces(row.RecipeItem_Upgrade);
  const RecipePieces plus = ParsePieces(row.RecipeItem_Plus);
  std::optional<int64_t> top;
  for (std::size_t i = 0; i < kRecipePieceKinds; ++i) {
    // A kind whose cost does not grow bounds nothing (or everything, when its cost is too high).
    if (step[i] < 0 || plus[i] < 0) continue;
    if (step[i] == 0 && plus[i] == 0) {
      if (base[i] > mostHeld) top = 1;
      continue;
    }
    // The upgrade from level l is payable while its cost is at most mostHeld; the costs only grow.
    int64_t level = 1;
    auto cost = [&](int64_t l) { return int64_t{base[i]} + (l - 1) * step[i] + int64_t{plus[i]} * (l / 10); };
    while (cost(level) <= mostHeld) ++level;
    top = top ? std::min(*top, level) : level;
  }
  if (!top) return std::nullopt;
  return static_cast<int32_t>(std::min<int64_t>(*top, INT32_MAX));
}
