/*
 * Computes the food market's prices, serving times and income from station data, player records
 * and bonuses, and answers questions about the open stations. The formulas start from the
 * station's level, add a growth term built from a difference of powers, and then apply the bonuses
 * one after another. Income per minute and the lookups walk the list of open stations and skip
 * dead handles, while the level total reads the player's records instead.
 */
#include "restaurant/CookwareManager.h"

#include <algorithm>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "restaurant/RecipeUpgradeManager.h"
#include "restaurant/stations/CookwareController.h"
#include "restaurant/stations/CookwareStation.h"
#include "server/IAPManager.h"

namespace {

using engine::BigNumber;

// Level 1 makes the (level - 1) terms zero, so a station without a record starts from its plain
// Price and Upgrade_Price before bonuses.
int32_t StationLevel(const Json_Model_Cookware& data) {
  const auto record = DataFinder::Cookware().FindClientCookwareBy(data.CodeName);
  return record ? record->CookwareLv : 1;
}

// x^n - y^n in big numbers.
BigNumber PowerDifference(double x, double y, int32_t n) {
  return BigNumber::Pow(BigNumber(x), n) - BigNumber::Pow(BigNumber(y), n);
}

}  // namespace

BigNumber CookwareManager::GetPay(const Json_Model_Cookware& data, int32_t objectCounts) const {
  const int32_t level = StationLevel(data);
  // At level 2 with Price 100 and Price_Value 10, step is about 4.472 and the power difference
  // about 0.919, so base is about 104.11.
  const float step = static_cast<float>(level - 1) * static_cast<float>(data.Price_Value) * kFibonacciScale;
  const BigNumber base = BigNumber(data.Price) + BigNumber(step) * PowerDifference(kPayA, kPayB, level);
  // Each decoration adds half of base, not half of the running value: base 100 with 2 decorations
  // gives 200.
  BigNumber value = base + (base * BigNumber(std::max(0, objectCounts))) * BigNumber(0.5);

  const double recipe =
      Managers::RecipeUpgrade().CalculationAbility(DataFinder::Upgrade().FindModelRecipeUpgradeBy(data.CodeName), 1);
  value = value + value * BigNumber(recipe * 0.01);

  BonusStatHandler& bonus = DataFinder::BonusStat();
  // The coin rate is already a factor, while the skin bonus is a percentage added to it. A value
  // of 240 with rate 1.5 and skin bonus 10 becomes 240 * 1.6 = 384, and 768 under the buff.
  value = value * (bonus.GetCoinBonusRate() + bonus.GetTotalCookwareSkinCoinBonus(data.CodeName) * BigNumber(0.01));
  if (Managers::IAP().Apply_CatDay_Buff) value = value * BigNumber(2);
  return value;
}

double CookwareManager::GetFoodTime(const Json_Model_Cookware& data) const {
  const double reduction = DataFinder::BonusStat().GetReduceCookwareFoodTimeBonusStats(data.CodeName);
  // The reduction divides rather than subtracts, so 100 percent halves the time instead of making
  // it zero. A FoodTime of 10 with 25 percent gives 8, or 4 under the buff.
  double time = static_cast<double>(data.FoodTime) / (reduction * 0.01 + 1);
  if (Managers::IAP().Apply_CatDay_Buff) time *= 0.5;
  return time;
}

BigNumber CookwareManager::GetUpgradePrice(const Json_Model_Cookware& data) const {
  const int32_t level = StationLevel(data);
  const double linearStep = static_cast<double>(level - 1) * 1.3;
  const BigNumber linear = BigNumber(data.Upgrade_Price) + BigNumber(linearStep) * BigNumber(data.Upgrade_Value);
  const BigNumber step = (BigNumber(level - 1) * BigNumber(data.Upgrade_Value)) * BigNumber(kFibonacciScale);
  const BigNumber raw = linear + step * PowerDifference(kUpgradeC, kUpgradeD, level);
  // Here the reduction is added as a fraction, without the 0.01 used for serving time. At level 2
  // with Upgrade_Price 100 and Upgrade_Value 10, raw is about 117.3, and a reduction of 0.1 brings
  // it to about 106.6.
  return raw / (BigNumber(1) + DataFinder::BonusStat().GetReduceCookwareUpgradePriceBonusStats());
}

BigNumber CookwareManager::GetCookwarePricePerMin() const {
  BigNumber total(0);
  for (const auto& handle : EnabledCookwareList) {
    const CookwareStation* station = handle.Get();
    if (!station) continue;
    const auto record = station->ClientCookware();
    if (!record || !record->IsFound) continue;
    // Sales per minute times coins per sale: 12 s at 50 coins adds 5 * 50 = 250.
    total = total + BigNumber(60 / station->FoodTime()) * station->FoodPrice();
  }
  return total;
}

int32_t CookwareManager::GetCookwareTotalLevel() const {
  int32_t total = 0;
  for (const auto& record : Managers::Data().Client_CookwareList)
    if (record && record->IsFound) total += record->CookwareLv;
  return total;
}

CookwareStation* CookwareManager::GetCookware(std::string_view cookwareName) const {
  for (const auto& handle : EnabledCookwareList)
    if (CookwareStation* station = handle.Get(); station && station->CodeName() == cookwareName) return station;
  return nullptr;
}

bool CookwareManager::CheckActive(CookwareType type) const {
  return std::any_of(EnabledCookwareList.begin(), EnabledCookwareList.end(), [type](const auto& handle) {
    const CookwareStation* station = handle.Get();
    return station && station->Type() == type;
  });
}

void CookwareManager::CheckMission() {
  if (CookwareController* controller = Controller.Get()) controller->CheckMission();
}

// Only the found flags change; the levels stay as they were. Each list is saved right after its
// own records are marked.
void CookwareManager::CompleteCookware() {
  DataManager& data = Managers::Data();
  for (const auto& record : data.Client_CookwareList)
    if (record) record->IsFound = true;
  data.Save(StorableDataType::Cookware, false);
  for (const auto& record : data.Client_CookwareDecoMissionList)
    if (record) record->IsFound = true;
  data.Save(StorableDataType::CookwareDecoMission, false);
  for (const auto& record : data.Client_SpecialDecoList)
    if (record) record->IsFound = true;
  data.Save(StorableDataType::SpecialDeco, false);
}

void CookwareManager::Clear() {
  UpgradePanel = nullptr;
  OpenPanel = nullptr;
  // Until stations add themselves again, GetCookware gives null, CheckActive gives false and the
  // income per minute is 0.
  EnabledCookwareList.clear();
}
