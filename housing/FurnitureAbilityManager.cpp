/*
 * Works out the bonus of each effect kind from furniture sets and landmarks and caches it in that
 * kind's field. The kKinds table links an effect name to its field, and both the write in
 * FurnitureAbilityCheck and the read in CachedAbility go through it. Init fills the whole cache,
 * while CheckFurnitureSet refreshes one kind after a piece changes. A cached value stays as it was
 * until a check of its kind runs, so a change of ownership must be followed by one.
 */
#include "housing/FurnitureAbilityManager.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>

#include <fmt/format.h>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/FurnitureDataHandler.h"

namespace {

using Field = std::variant<double FurnitureAbilityManager::*, int32_t FurnitureAbilityManager::*>;

// The field is a pointer to member, not to an object, so one table serves any instance. The
// variant is needed because the fields are of two types, double and int32_t.
struct Kind {
  std::string_view name;
  Field field;
};

// Names must match what Init formats from kFirstKind to kLastKind, since a name without a row here
// is skipped silently.
const std::array<Kind, 13> kKinds{{
    {"Set_Effect_01", &FurnitureAbilityManager::_FA_FoodPriceUp},
    {"Set_Effect_02", &FurnitureAbilityManager::_FA_MackerelRate},
    {"Set_Effect_03", &FurnitureAbilityManager::_FA_PurchaserCountUp},
    {"Set_Effect_04", &FurnitureAbilityManager::_FA_ResidentCalltimeDown},
    {"Set_Effect_05", &FurnitureAbilityManager::_FA_OfflienMaxTimeUp},
    {"Set_Effect_06", &FurnitureAbilityManager::_FA_ExpelRewardUp},
    {"Set_Effect_07", &FurnitureAbilityManager::_FA_CookwareUpgradePriceDown},
    {"Set_Effect_08", &FurnitureAbilityManager::_FA_DeliveryRewardUp},
    {"Set_Effect_09", &FurnitureAbilityManager::_FA_FoodTimeDown},
    {"Set_Effect_10", &FurnitureAbilityManager::_FA_GuestSpeedUp},
    {"Set_Effect_11", &FurnitureAbilityManager::_FA_BusGuestCountUp},
    {"Set_Effect_12", &FurnitureAbilityManager::_FA_OfflineRewardUp},
    {"Set_Effect_13", &FurnitureAbilityManager::_FA_BonusFurnitureRate},
}};

const Kind* FindKind(std::string_view name) {
  const auto it = std::find_if(kKinds.begin(), kKinds.end(), [&](const Kind& k) { return k.name == name; });
  return it == kKinds.end() ? nullptr : &*it;
}

// The value of the highest tier the count reaches; 0 below every tier.
double TierValue(const Json_Model_ShopFurnitureSlot& set, int32_t count) {
  // Tested from the highest tier down, so the first hit is the best one. With sizes 3, 5, 8 and
  // values 1, 2, 4, a count of 6 gives 2, not 1 + 2. The check for at least 1 keeps an unused tier
  // of size 0 from being reached by a count of 0.
  if (set.Set_Num3 >= 1 && count >= set.Set_Num3) return set.Set_Effect3;
  if (set.Set_Num2 >= 1 && count >= set.Set_Num2) return set.Set_Effect2;
  if (set.Set_Num1 >= 1 && count >= set.Set_Num1) return set.Set_Effect1;
  return 0;
}

}  // namespace

void FurnitureAbilityManager::Init() {
  // The two-digit padding is needed: 1 must become "Set_Effect_01", as "Set_Effect_1" matches no
  // row.
  for (int number = kFirstKind; number <= kLastKind; ++number)
    FurnitureAbilityCheck(fmt::format("Set_Effect_{:02}", number));
}

void FurnitureAbilityManager::CheckFurnitureSet(std::string_view furnitureName) {
  const auto furniture = DataFinder::Furniture().FindServerFurnitureBy(furnitureName);
  if (!furniture) return;
  for (const auto& set : Managers::Data().Model_ShopFurnitureSlotList) {
    if (set.Set_Kind != furniture->Set_Kind) continue;
    FurnitureAbilityCheck(set.Effect_Kind);
    // One matching row is enough, because the check sums all sets of that effect kind anyway.
    return;
  }
}

void FurnitureAbilityManager::FurnitureAbilityCheck(std::string_view abilityNum) {
  const Kind* kind = FindKind(abilityNum);
  if (!kind) return;
  // Computed afresh and then assigned, so repeated checks don't pile up.
  const double value = CalculateAbility(abilityNum);
  std::visit(
      [&](auto field) {
        using T = std::remove_reference_t<decltype(this->*field)>;
        // The cast comes after the sum: for an int field, 1.5 + 1.5 is stored as 3, while a total
        // of 2.9 is stored as 2.
        this->*field = static_cast<T>(value);
      },
      kind->field);
}

double FurnitureAbilityManager::CalculateAbility(std::string_view effectKind) const {
  FurnitureDataHandler& furniture = DataFinder::Furniture();
  DataManager& data = Managers::Data();
  double total = 0;
  for (const auto& set : data.Model_ShopFurnitureSlotList) {
    if (set.Effect_Kind != effectKind) continue;
    total += TierValue(set, furniture.FurnitureOwnedOfEachQty(set.Set_Kind));
  }
  for (const auto& landmark : data.Model_LandmarkList) {
    if (landmark.Effect_Kind != effectKind) continue;
    const auto record = furniture.FindClientFurnitureBy(landmark.CodeName, false);
    // A landmark without a client record counts as not owned.
    if (record && record->Owned) total += landmark.Value;
  }
  return total;
}

double FurnitureAbilityManager::CachedAbility(std::string_view effectKind) const {
  const Kind* kind = FindKind(effectKind);
  if (!kind) return 0;
  // std::visit needs one return type for both alternatives, hence the cast to double.
  return std::visit([&](auto field) { return static_cast<double>(this->*field); }, kind->field);
}
