#pragma once
// Furniture set abilities: the town-wide bonus of each effect kind that collected furniture sets
// and owned landmarks give, cached in thirteen fields (all 0 until computed, never saved).
//
// A set counts its collected pieces (furniture rows of its Set_Kind whose record has TotalQty
// above 0, so a piece once gained keeps counting) and gives the value of the highest tier it
// reaches (tiers of size 0 or less do not exist; tier values are not added up). Every owned
// landmark of the kind adds its Value.
#include <cstdint>
#include <string_view>

class FurnitureAbilityManager {
 public:
  // The first and last effect numbers Init recomputes ("Set_Effect_01" .. "Set_Effect_13").
  static constexpr int kFirstKind = 1;
  static constexpr int kLastKind = 13;

  // FurnitureAbilityCheck of every kind, in ascending order.
  void Init();
  // Sets the kind's field to CalculateAbility (the int fields truncated toward zero); any other
  // text changes nothing.
  void FurnitureAbilityCheck(std::string_view abilityNum);
  // After a change of a furniture's quantity: FurnitureAbilityCheck of the Effect_Kind of the
  // furniture's set (the first shop set row with its Set_Kind); nothing for a furniture without a
  // static row or set row.
  void CheckFurnitureSet(std::string_view furnitureName);
  // The sets' tier values and the owned landmarks' values of the kind, summed in table order.
  double CalculateAbility(std::string_view effectKind) const;
  // The cached value of the kind; 0 for a code outside the thirteen.
  double CachedAbility(std::string_view effectKind) const;

  // The totals the summary popup shows.
  double FA_FoodPriceUp() const { return _FA_FoodPriceUp; }
  double FA_MackerelRate() const { return _FA_MackerelRate; }
  int32_t FA_PurchaserCountUp() const { return _FA_PurchaserCountUp; }
  double FA_ResidentCalltimeDown() const { return _FA_ResidentCalltimeDown; }
  double FA_OfflienMaxTimeUp() const { return _FA_OfflienMaxTimeUp; }
  double FA_ExpelRewardUp() const { return _FA_ExpelRewardUp; }
  double FA_CookwareUpgradePriceDown() const { return _FA_CookwareUpgradePriceDown; }
  int32_t FA_DeliveryRewardUp() const { return _FA_DeliveryRewardUp; }

  double _FA_FoodPriceUp = 0;               // "Set_Effect_01"
  double _FA_MackerelRate = 0;              // "Set_Effect_02"
  int32_t _FA_PurchaserCountUp = 0;         // "Set_Effect_03"
  double _FA_ResidentCalltimeDown = 0;      // "Set_Effect_04"
  double _FA_OfflienMaxTimeUp = 0;          // "Set_Effect_05"
  double _FA_ExpelRewardUp = 0;             // "Set_Effect_06"
  double _FA_CookwareUpgradePriceDown = 0;  // "Set_Effect_07"
  int32_t _FA_DeliveryRewardUp = 0;         // "Set_Effect_08"
  double _FA_FoodTimeDown = 0;              // "Set_Effect_09"
  double _FA_GuestSpeedUp = 0;              // "Set_Effect_10"
  int32_t _FA_BusGuestCountUp = 0;          // "Set_Effect_11"
  double _FA_OfflineRewardUp = 0;           // "Set_Effect_12"
  double _FA_BonusFurnitureRate = 0;        // "Set_Effect_13"
};
