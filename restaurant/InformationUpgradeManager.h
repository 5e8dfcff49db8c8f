#pragma once
// Information-desk upgrades: the cached bonus of each effect kind (the upgrade row's Stat times
// the player's level of it; the int fields truncated toward zero), their display texts and the
// Catnip price of the next level. The values are all 0 until computed; Init computes them from
// the records, and CheckAbility one kind after an upgrade.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/model/Json_Model_Information_Upgrade.h"

class InformationUpgradeManager {
 public:
  // CheckAbility for the static row of every player upgrade record, in record order.
  void Init();
  // Sets the cached field of the kind to Stat x Lv of its upgrade row and the player's record of
  // it, then raises the hub's eCheckAbility. A kind outside the table, or without its row or
  // record, changes no field but still raises the event.
  void CheckAbility(std::string_view name);
  // The cached value of the kind as "{0}" (a whole number for the count kinds 03, 11 and 25);
  // empty for a kind outside the table.
  std::string GetStat(std::string_view name) const;
  // Stat x (Lv + 1) of the kind's row as "{0}" for the count kinds 03, 05, 11 and 25, as "{0}%"
  // for the others; empty for a kind outside the table.
  std::string GetNextStat(std::string_view name) const;
  double CalculationAbility(const Json_Model_Information_Upgrade& data, int32_t lv) const;
  // The Catnip price of the next level: Price + max(0, Lv - 1) x Value (Lv 0 without a record).
  int32_t GetPrice(const Json_Model_Information_Upgrade& data) const;

  double _IU_FoodPriceUp = 0;              // "Set_Effect_01"
  double _IU_MackerelRate = 0;             // "Set_Effect_02"
  int32_t _IU_PurchaserMaxCountUp = 0;     // "Set_Effect_03"
  double _IU_OfflienMaxTimeUp = 0;         // "Set_Effect_05"
  double _IU_CookwareUpgradePriceDown = 0; // "Set_Effect_07"
  double _IU_FoodTimeDown = 0;             // "Set_Effect_09"
  double _IU_PurchaserMoveSpeedUp = 0;     // "Set_Effect_10"
  int32_t _IU_PurchaserBusCountUp = 0;     // "Set_Effect_11"
  double _IU_OfflienRewardUp = 0;          // "Set_Effect_12"
  double _IU_RemodelChuruRewardUp = 0;     // "Set_Effect_24"
  int32_t _IU_CookwareBaseLvUp = 0;        // "Set_Effect_25"
  double _IU_FeverRewardUp = 0;            // "Set_Effect_30"
  double _IU_FeverCriticalRateUp = 0;      // "Set_Effect_31"
  double _IU_FeverCriticalRewardUp = 0;    // "Set_Effect_32"

  double IU_RemodelChuruRewardUp() const { return _IU_RemodelChuruRewardUp; }
};
