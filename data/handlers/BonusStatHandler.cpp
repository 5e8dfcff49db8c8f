#include "data/handlers/BonusStatHandler.h"

#include <fmt/format.h>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "housing/FurnitureAbilityManager.h"
#include "restaurant/CookwareManager.h"
#include "restaurant/InformationUpgradeManager.h"

namespace {

DataManager& Store() { return Managers::Data(); }
const FurnitureAbilityManager& FA() { return Managers::FurnitureAbility(); }
const InformationUpgradeManager& IU() { return Managers::InformationUpgrade(); }

using engine::BigNumber;

constexpr std::string_view kFoodPrice = "Set_Effect_01";
constexpr std::string_view kMackerel = "Set_Effect_02";
constexpr std::string_view kGuestCount = "Set_Effect_03";
constexpr std::string_view kResidentCallTime = "Set_Effect_04";
constexpr std::string_view kOfflineTime = "Set_Effect_05";
constexpr std::string_view kExpelReward = "Set_Effect_06";
constexpr std::string_view kUpgradePrice = "Set_Effect_07";
constexpr std::string_view kDeliveryReward = "Set_Effect_08";
constexpr std::string_view kFoodTime = "Set_Effect_09";
constexpr std::string_view kGuestSpeed = "Set_Effect_10";
constexpr std::string_view kBusGuests = "Set_Effect_11";
constexpr std::string_view kOfflineReward = "Set_Effect_12";
constexpr std::string_view kBonusFurniture = "Set_Effect_13";

constexpr double kResidentSlotSeconds = 10800;

int32_t Truncate(double value) { return static_cast<int32_t>(value); }

// The player's level of the celebrity; 0 without a record.
int32_t CelebLevel(const Json_Model_Guest_Celeb& model) {
  const auto record = DataFinder::Guest().FindClientCelebIdxBy(model.Index);
  return record ? record->Celeb_Lv : 0;
}

// Level x grade factor of an owned, non-default skin; 0 otherwise.
int32_t SkinBonus(std::string_view codeName) {
  CookwareDataHandler& cookware = DataFinder::Cookware();
  const Json_Model_Cookware_Skin row = cookware.FindModelCookwareSkinBy(codeName);
  if (row.CodeName.empty() || row.CodeName != codeName) return 0;
  const auto record = cookware.FindClientCookwareSkinIdxBy(row.Index);
  if (!record || record->State == static_cast<int32_t>(CookwareSkinState::NotOwned) || record->IsDefaultSkin())
    return 0;
  switch (row.Grade) {
    case 0: return record->Level * 1;
    case 1: return record->Level * 3;
    case 2: return record->Level * 5;
    default: return 0;
  }
}

}  // namespace

BigNumber BonusStatHandler::GetCoinBonusRate() const {
  const BigNumber percent(0.01);
  return BigNumber(1) + BigNumber(FA()._FA_FoodPriceUp) * percent + BigNumber(IU()._IU_FoodPriceUp) * percent +
         BigNumber(GetSpecialDecoStats(kFoodPrice)) * percent + BigNumber(GetDecoPointStats(kFoodPrice)) * percent +
         BigNumber(GetRemodelingDecoStats(kFoodPrice)) * percent;
}

float BonusStatHandler::GetMackerelRate() const {
  const double sum =
      FA()._FA_MackerelRate + IU()._IU_MackerelRate + GetSpecialDecoStats(kMackerel) + GetDecoPointStats(kMackerel) + 0.1;
  return static_cast<float>(sum);
}

int32_t BonusStatHandler::GetPurchaserMaxCount() const {
  int32_t open = 0;
  for (const auto& station : Managers::Cookware().EnabledCookwareList)
    if (station) ++open;
  if (open == 0) return 0;
  const double bonus = FA()._FA_PurchaserCountUp + IU()._IU_PurchaserMaxCountUp + GetSpecialDecoStats(kGuestCount) +
                       GetDecoPointStats(kGuestCount);
  return Truncate(bonus) + 2 * open + 3;
}

double BonusStatHandler::GetReduceResidentSlotTime() const {
  const double seconds = Truncate(FA()._FA_ResidentCalltimeDown * 0.01 * kResidentSlotSeconds) +
                         Truncate(GetDecoPointStats(kResidentCallTime) * 0.01 * kResidentSlotSeconds);
  engine::Debug::Log(fmt::format("!!! Resident Reduce Time : {0}", engine::text::FormatGeneral(seconds)));
  return seconds;
}

double BonusStatHandler::GetAccumulatedOfflineBonusStats() const {
  return FA()._FA_OfflienMaxTimeUp + IU()._IU_OfflienMaxTimeUp + GetSpecialDecoStats(kOfflineTime) +
         GetDecoPointStats(kOfflineTime);
}

double BonusStatHandler::GetResidentExitRewardUpBonusStats() const {
  return FA()._FA_ExpelRewardUp + GetSpecialDecoStats(kExpelReward) + GetDecoPointStats(kExpelReward);
}

BigNumber BonusStatHandler::GetReduceCookwareUpgradePriceBonusStats() const {
  const BigNumber sum = BigNumber(FA()._FA_CookwareUpgradePriceDown) + BigNumber(IU()._IU_CookwareUpgradePriceDown) +
                        BigNumber(GetSpecialDecoStats(kUpgradePrice)) + BigNumber(GetDecoPointStats(kUpgradePrice)) +
                        BigNumber(GetRemodelingDecoStats(kUpgradePrice));
  return sum * BigNumber(0.01);
}

double BonusStatHandler::GetIncreaseDeliveryRewardBonusStats() const {
  return GetSpecialDecoStats(kDeliveryReward) + FA()._FA_DeliveryRewardUp + GetDecoPointStats(kDeliveryReward);
}

double BonusStatHandler::GetReduceCookwareFoodTimeBonusStats(std::string_view cookwareName) const {
  return FA()._FA_FoodTimeDown + IU()._IU_FoodTimeDown + GetSpecialDecoStats(kFoodTime) + GetDecoPointStats(kFoodTime) +
         GetTotalCookwareSkinSpeedBonus(cookwareName) + GetRemodelingDecoStats(kFoodTime);
}

double BonusStatHandler::GetIncreasePurchaserSpeedBonusStats() const {
  return (FA()._FA_GuestSpeedUp + IU()._IU_PurchaserMoveSpeedUp + GetDecoPointStats(kGuestSpeed)) * 0.01;
}

int32_t BonusStatHandler::GetIncreaseBusCapacityBonusStats() const {
  return FA()._FA_BusGuestCountUp + IU()._IU_PurchaserBusCountUp + Truncate(GetDecoPointStats(kBusGuests));
}

double BonusStatHandler::GetOfflineRewardBonusStats() const {
  return (FA()._FA_OfflineRewardUp + IU()._IU_OfflienRewardUp + GetSpecialDecoStats(kOfflineReward) +
          GetDecoPointStats(kOfflineReward)) *
         0.01;
}

float BonusStatHandler::GetGachaBonusFurnitureRate() const {
  return static_cast<float>(FA()._FA_BonusFurnitureRate) + static_cast<float>(GetGachaLevelStats(kBonusFurniture)) +
         static_cast<float>(GetDecoPointStats(kBonusFurniture));
}

double BonusStatHandler::GetSpecialDecoStats(std::string_view effectKind) const {
  double sum = 0;
  for (const auto& row : Store().Model_SpecialDecoList) {
    if (row.Effect_Kind != effectKind) continue;
    const auto record = DataFinder::Upgrade().FindClientSpecialDecoIdxBy(row.Index);
    if (record && record->IsFound) sum += row.Value;
  }
  return sum;
}

double BonusStatHandler::GetDecoPointStats(std::string_view effectKind) const {
  double sum = 0;
  for (const auto& row : Store().Model_DecoPoint_RewardList) {
    if (row.Effect_Kind != effectKind) continue;
    const auto record = DataFinder::General().FindClientDecoPointRewardBy(row.Index);
    if (record && record->State == 2) sum += row.Effect_Value;
  }
  return sum;
}

double BonusStatHandler::GetRemodelingDecoStats(std::string_view effectKind) const {
  double sum = 0;
  for (const auto& row : Store().Model_RemodelingList) {
    if (row.Effect_Num != effectKind) continue;
    const auto record = DataFinder::Remodeling().FindClientRemodelingBy(row);
    if (record && record->Owned) sum += row.Effect_Value;
  }
  return sum;
}

double BonusStatHandler::GetGachaLevelStats(std::string_view effectKind) const {
  const Json_Client_Player* player = Store().PlayerData();
  if (!player) return 0;
  double sum = 0;
  for (const auto& row : Store().Model_GachaLevelList)
    if (row.Level <= player->GachaLevel && row.Reward == effectKind) sum += static_cast<float>(row.Reward_Num);
  return sum;
}

BigNumber BonusStatHandler::GetCookwareSkinCoinBonus(std::string_view codeName) const {
  return BigNumber(SkinBonus(codeName));
}

int32_t BonusStatHandler::GetCookwareSkinSpeedBonus(std::string_view skinName) const { return SkinBonus(skinName); }

BigNumber BonusStatHandler::GetTotalCookwareSkinCoinBonus(std::string_view cookwareName) const {
  BigNumber sum(0);
  for (const auto& skin : DataFinder::Cookware().FindModelCookwareSkinListBy(cookwareName))
    sum = sum + GetCookwareSkinCoinBonus(skin.CodeName);
  return sum;
}

int32_t BonusStatHandler::GetTotalCookwareSkinSpeedBonus(std::string_view cookwareName) const {
  int32_t sum = 0;
  for (const auto& skin : DataFinder::Cookware().FindModelCookwareSkinListBy(cookwareName))
    sum += GetCookwareSkinSpeedBonus(skin.CodeName);
  return sum;
}

double BonusStatHandler::GetCelebAbility(const Json_Model_Guest_Celeb& model, std::string_view effectName) const {
  if (model.Effect_Kind != effectName) return 0;
  double value = model.Effect_Lv1;
  if (CelebLevel(model) >= 4) value += model.Effect_Lv4;
  return value;
}

double BonusStatHandler::GetCelebSpeedBonusAbility(const Json_Model_Guest_Celeb& model) const {
  return CelebLevel(model) >= 2 ? 100 : 0;
}

double BonusStatHandler::GetCelebFoodPriceBonusAbility(const Json_Model_Guest_Celeb& model) const {
  return CelebLevel(model) >= 3 ? 2 : 0;
}

double BonusStatHandler::GetCelebFoodTimeBonusAbility(const Json_Model_Guest_Celeb& model) const {
  return CelebLevel(model) >= 5 ? 50 : 0;
}
