/*
 * Sums the player's bonus effects by joining static table rows with the client's own records: the
 * three lower methods each total one table for an effect identifier, and the upper ones combine
 * those totals into a rate, a time cut or an offline bonus. Nothing is cached, so each call scans
 * the tables again.
 */
#include "data/handlers/BonusStatHandler.h"

#include <cmath>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"

namespace {

DataManager& Store() { return Managers::Data(); }

using engine::BigNumber;

}  // namespace

// The sources add up and do not compound: totals of 10, 5 and 0 give 1 + 0.10 + 0.05 = 1.15, and
// no bonus gives 1.
BigNumber BonusStatHandler::GetCoinBonusRate() const {
  constexpr std::string_view kFoodPrice = "Set_Effect_01";
  // They count 0: the furniture-set food-price bonus
  // (FurnitureAbilityManager::_FA_FoodPriceUp) and the information desk's
  // (InformationUpgradeManager::_IU_FoodPriceUp).
  const double furnitureAbility = 0;
  const double informationUpgrade = 0;
  const BigNumber percent(0.01);
  return BigNumber(1) + BigNumber(furnitureAbility) * percent + BigNumber(informationUpgrade) * percent +
         BigNumber(GetSpecialDecoStats(kFoodPrice)) * percent + BigNumber(GetDecoPointStats(kFoodPrice)) * percent +
         BigNumber(GetRemodelingDecoStats(kFoodPrice)) * percent;
}

double BonusStatHandler::GetReduceResidentSlotTime() const {
  constexpr std::string_view kResidentCallTime = "Set_Effect_04";
  // The furniture-set source (FurnitureAbilityManager::_FA_ResidentCalltimeDown) counts 0.
  const double furnitureAbility = 0;
  // Each source is truncated before the sum, so fractions never combine: a total of 0.33 gives
  // 35.64 and counts as 35.
  const double seconds = std::trunc(furnitureAbility * 0.01 * 10800) +
                         std::trunc(GetDecoPointStats(kResidentCallTime) * 0.01 * 10800);
  engine::Debug::Log("!!! Resident Reduce Time : " + engine::text::FormatGeneral(seconds));
  return seconds;
}

double BonusStatHandler::GetAccumulatedOfflineBonusStats() const {
  constexpr std::string_view kOfflineMaxTime = "Set_Effect_05";
  // The furniture-set and information-desk sources (_FA_OfflienMaxTimeUp, _IU_OfflienMaxTimeUp)
  // count 0.
  const double furnitureAbility = 0;
  const double informationUpgrade = 0;
  // Totals are added as they stand, with no percent scaling or truncation.
  return furnitureAbility + informationUpgrade + GetSpecialDecoStats(kOfflineMaxTime) +
         GetDecoPointStats(kOfflineMaxTime);
}

double BonusStatHandler::GetSpecialDecoStats(std::string_view effectKind) const {
  double sum = 0;
  for (const auto& row : Store().Model_SpecialDecoList) {
    if (row.Effect_Kind != effectKind) continue;
    const auto record = DataFinder::Upgrade().FindClientSpecialDecoIdxBy(row.Index);
    // A missing record adds nothing, the same as one that is not found.
    if (record && record->IsFound) sum += row.Value;
  }
  return sum;
}

double BonusStatHandler::GetDecoPointStats(std::string_view effectKind) const {
  double sum = 0;
  for (const auto& row : Store().Model_DecoPoint_RewardList) {
    if (row.Effect_Kind != effectKind) continue;
    const auto record = DataFinder::General().FindClientDecoPointRewardBy(row.Index);
    // Any State other than 2 adds nothing.
    if (record && record->State == 2) sum += row.Effect_Value;
  }
  return sum;
}

double BonusStatHandler::GetRemodelingDecoStats(std::string_view effectKind) const {
  double sum = 0;
  for (const auto& row : Store().Model_RemodelingList) {
    if (row.Effect_Num != effectKind) continue;
    // This lookup takes the whole row, not just its Index.
    const auto record = DataFinder::Remodeling().FindClientRemodelingBy(row);
    if (record && record->Owned) sum += row.Effect_Value;
  }
  return sum;
}
