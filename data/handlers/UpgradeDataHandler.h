#pragma once
// Lookups of the special decorations, information-desk upgrades and recipe upgrades (value rows:
// copies, an empty row on a miss; records: the stored records, null on a miss) and the two
// special-decoration formulas, in big numbers.
#include <cstdint>
#include <memory>
#include <string_view>

#include "data/ClientRecords.h"
#include "data/ModelTables.h"
#include "engine/math/BigNumber.h"

class UpgradeDataHandler {
 public:
  // The formulas' constants: c in single precision (0.4472135901451111 widened), a and b doubles
  // (the golden pair in single precision over 1.5).
  static constexpr float kSpecialDecoC = 0.4472136f;
  static constexpr double kSpecialDecoA = 1.0786893367767334;
  static constexpr double kSpecialDecoB = -0.4120226701100667;

  Json_Model_SpecialDeco FindModelSpecialDecoIdxBy(int32_t idx) const;
  std::shared_ptr<Json_Client_SpecialDeco> FindClientSpecialDecoIdxBy(int32_t idx) const;
  // The price of the next upgrade at the record's level L:
  //   Upgrade_Price + 1.3 (L - 1) Upgrade_Value + c (L - 1) Upgrade_Value (a^L - b^L).
  // Without a record the decoration counts as level 1 (the price is Upgrade_Price).
  engine::BigNumber CalculateSpecialDecoUpgradePrice(int32_t idx) const;
  // The coins a guest pays at level decoLv:
  //   (Price + c (decoLv - 1) Price_Value (a^decoLv - b^decoLv)) x the coin bonus rate,
  // the middle product in single precision; doubled under the cat-day buff.
  engine::BigNumber CalculateSpecialDecoCoinValue(int32_t idx, int32_t decoLv) const;

  Json_Model_Information_Upgrade FindModelInfomationUpgradeIdxBy(int32_t idx) const;
  Json_Model_Information_Upgrade FindModelInfomationUpgradeBy(std::string_view effect_kind) const;
  std::shared_ptr<Json_Client_Information_Upgrade> FindClientlInfomationUpgradeIdxBy(int32_t idx) const;
  // Through the upgrade row of that Effect_Kind.
  std::shared_ptr<Json_Client_Information_Upgrade> FindClientlInfomationUpgradeBy(std::string_view effect_kind) const;

  Json_Model_RecipeUpgrade FindModelRecipeUpgradeIdxBy(int32_t idx) const;
  Json_Model_RecipeUpgrade FindModelRecipeUpgradeBy(std::string_view codeName) const;
  std::shared_ptr<Json_Client_Recipe_Upgrade> FindClientlRecipeUpgradeIdxBy(int32_t idx) const;
};
