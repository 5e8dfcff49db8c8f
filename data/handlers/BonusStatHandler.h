#pragma once
// The bonus-stat calculator: combines the bonus sources named by an effect kind ("Set_Effect_" and
// two digits) into the numbers stations, guests, the bus, resident slots, offline rewards and the
// furniture draw use. Keeps nothing; every call reads its sources again.
//
// Sources of a kind: FA, the furniture set abilities cached in FurnitureAbilityManager; IU, the
// information-desk upgrades cached in InformationUpgradeManager; and, read from the tables and
// the player records on every call, SD (bought special decorations), DP (claimed decoration-point
// tiers), RM (owned remodeling decorations) and GL (furniture-draw levels reached). Station skins
// and celebrity guests have bonuses of their own computed here. Terms are added in the order
// written.
#include <cstdint>
#include <string_view>

#include "data/model/Json_Model_Guest_Celeb.h"
#include "engine/math/BigNumber.h"

class BonusStatHandler {
 public:
  // Kind 01, the coin multiplier of sold food: 1 + FA*0.01 + IU*0.01 + SD*0.01 + DP*0.01 + RM*0.01,
  // each term a big number.
  engine::BigNumber GetCoinBonusRate() const;
  // Kind 02, the fish-coin chance: float(FA + IU + SD + DP + 0.1).
  float GetMackerelRate() const;
  // Kind 03, the guest cap: 0 while no station is open, else
  // truncate(FA + IU + SD + DP) + 2 x open stations + 3.
  int32_t GetPurchaserMaxCount() const;
  // Kind 04 in seconds of the 10800 s slot cool-down: truncate(FA*0.01*10800) +
  // truncate(DP*0.01*10800). Logs "!!! Resident Reduce Time : {0}".
  double GetReduceResidentSlotTime() const;
  // Kind 05: FA + IU + SD + DP.
  double GetAccumulatedOfflineBonusStats() const;
  // Kind 06: FA + SD + DP.
  double GetResidentExitRewardUpBonusStats() const;
  // Kind 07 as a fraction: (FA + IU + SD + DP + RM) * 0.01 in big numbers.
  engine::BigNumber GetReduceCookwareUpgradePriceBonusStats() const;
  // Kind 08: SD + FA + DP.
  double GetIncreaseDeliveryRewardBonusStats() const;
  // Kind 09 in percent: FA + IU + SD + DP + the station's skin speed bonus + RM.
  double GetReduceCookwareFoodTimeBonusStats(std::string_view cookwareName) const;
  // Kind 10 as a fraction: (FA + IU + DP) * 0.01.
  double GetIncreasePurchaserSpeedBonusStats() const;
  // Kind 11: FA + IU + truncate(DP).
  int32_t GetIncreaseBusCapacityBonusStats() const;
  // Kind 12 as a fraction: (FA + IU + SD + DP) * 0.01.
  double GetOfflineRewardBonusStats() const;
  // Kind 13: float(FA) + float(GL) + float(DP), added in single precision.
  float GetGachaBonusFurnitureRate() const;
  // The catnip chance of a sale.
  float GetCatnipRate() const { return 0.1f; }

  // Sum of Value over the special decorations of the kind whose record IsFound.
  double GetSpecialDecoStats(std::string_view effectKind) const;
  // Sum of Effect_Value over the decoration-point tiers of the kind whose record has State 2.
  double GetDecoPointStats(std::string_view effectKind) const;
  // Sum of Effect_Value over the remodeling decorations whose Effect_Num is the kind and whose
  // record is owned (the visited player's records while visiting).
  double GetRemodelingDecoStats(std::string_view effectKind) const;
  // Sum of Reward_Num, each rounded to single precision, over the furniture-draw levels up to the
  // player's GachaLevel whose Reward is the kind (rows in any order).
  double GetGachaLevelStats(std::string_view effectKind) const;

  // A skin's bonus in percent, by its code name: Level x 1, 3 or 5 for grade Common, Rare or Epic
  // (0 for any other grade); 0 for a skin not owned, a default skin or a skin without a record.
  engine::BigNumber GetCookwareSkinCoinBonus(std::string_view codeName) const;
  int32_t GetCookwareSkinSpeedBonus(std::string_view skinName) const;
  // The sums over the station's skins (code names containing the station kind, the part of the
  // station code name after its first "_"), equipped or not, in table order.
  engine::BigNumber GetTotalCookwareSkinCoinBonus(std::string_view cookwareName) const;
  int32_t GetTotalCookwareSkinSpeedBonus(std::string_view cookwareName) const;

  // The celebrity's bonus of the named kind: 0 for another kind, else Effect_Lv1, plus Effect_Lv4
  // from celebrity level 4.
  double GetCelebAbility(const Json_Model_Guest_Celeb& model, std::string_view effectName) const;
  // 100 from celebrity level 2, else 0.
  double GetCelebSpeedBonusAbility(const Json_Model_Guest_Celeb& model) const;
  // 2 from celebrity level 3, else 0.
  double GetCelebFoodPriceBonusAbility(const Json_Model_Guest_Celeb& model) const;
  // 50 from celebrity level 5, else 0.
  double GetCelebFoodTimeBonusAbility(const Json_Model_Guest_Celeb& model) const;
};
