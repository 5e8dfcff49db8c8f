/*
 * Finds upgrade rows and player records in the data manager's lists, and computes the price and
 * the coin value of special decorations. Both formulas start from a table row and add a growth
 * term scaled by PowerDifference; the price takes its level from the player's record, while the
 * coin value takes it from the caller. Nothing is written back, so raising a level and paying for
 * it are left to the callers.
 */
#include "data/handlers/UpgradeDataHandler.h"

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "data/handlers/LookupRules.h"
#include "server/IAPManager.h"

namespace {

DataManager& Store() { return Managers::Data(); }

using engine::BigNumber;

// a^n - b^n in big numbers.
BigNumber PowerDifference(int32_t n) {
  // The second base is negative, so its power adds to the result for odd n and subtracts for even
  // n: about 1.4907 for n = 1 and 0.9938 for n = 2.
  return BigNumber::Pow(BigNumber(UpgradeDataHandler::kSpecialDecoA), n) -
         BigNumber::Pow(BigNumber(UpgradeDataHandler::kSpecialDecoB), n);
}

}  // namespace

Json_Model_SpecialDeco UpgradeDataHandler::FindModelSpecialDecoIdxBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_SpecialDecoList, &Json_Model_SpecialDeco::Index, idx);
}

std::shared_ptr<Json_Client_SpecialDeco> UpgradeDataHandler::FindClientSpecialDecoIdxBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_SpecialDecoList, &Json_Client_SpecialDeco::Index, idx);
}

BigNumber UpgradeDataHandler::CalculateSpecialDecoUpgradePrice(int32_t idx) const {
  const Json_Model_SpecialDeco row = FindModelSpecialDecoIdxBy(idx);
  const auto record = FindClientSpecialDecoIdxBy(idx);
  const int32_t level = record ? record->SpecialDecoLv : 1;
  const double linearStep = static_cast<double>(level - 1) * 1.3;
  // With Upgrade_Price 100, Upgrade_Value 10 and level 2, s is 100 + 1.3 x 10 = 113 and t is about
  // 4.472. Times 0.9938 that adds 4.444, so the price is about 117.44. At level 1 both level terms
  // vanish.
  const BigNumber s = BigNumber(row.Upgrade_Price) + BigNumber(linearStep) * BigNumber(row.Upgrade_Value);
  const BigNumber t = BigNumber(level - 1) * BigNumber(row.Upgrade_Value) * BigNumber(kSpecialDecoC);
  return s + t * PowerDifference(level);
}

BigNumber UpgradeDataHandler::CalculateSpecialDecoCoinValue(int32_t idx, int32_t decoLv) const {
  const Json_Model_SpecialDeco row = FindModelSpecialDecoIdxBy(idx);
  const float priceValue = static_cast<float>(row.Price_Value);
  // Kept in float up to here and widened only afterwards; computing in double would shift the low
  // digits of the result.
  const float f = static_cast<float>(decoLv - 1) * priceValue * kSpecialDecoC;
  BigNumber value = (BigNumber(row.Price) + BigNumber(f) * PowerDifference(decoLv)) *
                    DataFinder::BonusStat().GetCoinBonusRate();
  // The buff doubles the finished value, coin bonus included.
  if (Managers::IAP().Apply_CatDay_Buff) value = value * BigNumber(2);
  return value;
}

Json_Model_Information_Upgrade UpgradeDataHandler::FindModelInfomationUpgradeIdxBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_InfomationUpgradeList, &Json_Model_Information_Upgrade::Index, idx);
}

Json_Model_Information_Upgrade UpgradeDataHandler::FindModelInfomationUpgradeBy(std::string_view effect_kind) const {
  return lookup::FindValue(Store().Model_InfomationUpgradeList,
                           [&](const Json_Model_Information_Upgrade& r) { return r.Effect_Kind == effect_kind; });
}

std::shared_ptr<Json_Client_Information_Upgrade> UpgradeDataHandler::FindClientlInfomationUpgradeIdxBy(
    int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_InformationUpgradeList, &Json_Client_Information_Upgrade::Index, idx);
}

std::shared_ptr<Json_Client_Information_Upgrade> UpgradeDataHandler::FindClientlInfomationUpgradeBy(
    std::string_view effect_kind) const {
  // Two steps: the kind leads to the table row, and that row's Index leads to the player's record.
  // The result is null when no record has that Index.
  return FindClientlInfomationUpgradeIdxBy(FindModelInfomationUpgradeBy(effect_kind).Index);
}

Json_Model_RecipeUpgrade UpgradeDataHandler::FindModelRecipeUpgradeIdxBy(int32_t idx) const {
  return lookup::FindValueBy(Store().Model_RecipeUpgradeList, &Json_Model_RecipeUpgrade::Index, idx);
}

Json_Model_RecipeUpgrade UpgradeDataHandler::FindModelRecipeUpgradeBy(std::string_view codeName) const {
  return lookup::FindValue(Store().Model_RecipeUpgradeList,
                           [&](const Json_Model_RecipeUpgrade& r) { return r.CodeName == codeName; });
}

std::shared_ptr<Json_Client_Recipe_Upgrade> UpgradeDataHandler::FindClientlRecipeUpgradeIdxBy(int32_t idx) const {
  return lookup::FindSharedBy(Store().Client_RecipeUpgradeList, &Json_Client_Recipe_Upgrade::Index, idx);
}
