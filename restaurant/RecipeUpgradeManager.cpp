#include "restaurant/RecipeUpgradeManager.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/text/Format.h"
#include "state/GameManager.h"

namespace {

constexpr std::size_t kPieceKinds = 3;
using PieceCounts = std::array<int32_t, kPieceKinds>;

// "a/b/c" as three whole numbers; anything else as three zeros.
PieceCounts ParsePieces(std::string_view text) {
  PieceCounts counts{};
  std::size_t start = 0;
  for (std::size_t i = 0; i < kPieceKinds; ++i) {
    const std::size_t slash = text.find('/', start);
    const bool last = i + 1 == kPieceKinds;
    if (last != (slash == std::string_view::npos)) return {};
    const auto value = engine::text::ParseInt(text.substr(start, last ? std::string_view::npos : slash - start));
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return {};
    counts[i] = static_cast<int32_t>(*value);
    start = slash + 1;
  }
  return counts;
}

int32_t RecipeLevel(const Json_Model_RecipeUpgrade& data) {
  const auto record = DataFinder::Upgrade().FindClientlRecipeUpgradeIdxBy(data.Index);
  return record ? record->RecipeLv : 1;
}

}  // namespace

void RecipeUpgradeManager::Init() { CheckRecipeUpgradeable(); }

void RecipeUpgradeManager::CheckRecipeUpgradeable() {
  IsRecipeUpgradeable = false;
  GameManager& game = Managers::Game();
  const PieceCounts held{game.RecipePiece_01(), game.RecipePiece_02(), game.RecipePiece_03()};
  for (const auto& row : Managers::Data().Model_RecipeUpgradeList) {
    const std::vector<int32_t> cost = GetPrice(row);
    bool enough = true;
    for (std::size_t i = 0; i < kPieceKinds; ++i) enough = enough && held[i] >= cost[i];
    if (enough) {
      IsRecipeUpgradeable = true;
      return;
    }
  }
}

std::vector<int32_t> RecipeUpgradeManager::GetPrice(const Json_Model_RecipeUpgrade& data) const {
  const int32_t level = RecipeLevel(data);
  const PieceCounts base = ParsePieces(data.RecipeItem);
  const PieceCounts step = ParsePieces(data.RecipeItem_Upgrade);
  const PieceCounts plus = ParsePieces(data.RecipeItem_Plus);
  std::vector<int32_t> cost(kPieceKinds);
  for (std::size_t i = 0; i < kPieceKinds; ++i) cost[i] = base[i] + (level - 1) * step[i] + plus[i] * (level / 10);
  return cost;
}

double RecipeUpgradeManager::CalculationAbility(const Json_Model_RecipeUpgrade& data, int32_t lv) const {
  return static_cast<double>(RecipeLevel(data) - lv) * 20;
}
