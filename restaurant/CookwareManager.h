#pragma once
// The station registry: the scene's station controller and panels, the list of open stations,
// and the food market's four formulas (the pay of one sale, the serving time, the price of the
// next level and the income of the open stations per minute), which many features use as their
// coin yardstick; also the summed station level.
//
// The formulas read the station's level from the player's station record (a station without a
// record counts as level 1), the bonus-stat calculator, the recipe level and the cat-day buff.
// Every step is one big-number operation in the order written; the steps marked float are
// computed in single precision.
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/model/Json_Model_Cookware.h"
#include "engine/core/Object.h"
#include "engine/math/BigNumber.h"
#include "restaurant/CookwareType.h"

class CookwareStation;
class CookwareController;
class UI_CookwareController;
class UI_CookwareOpenPanel;
class UI_CookwareUpgradePanel;
class UI_FoodMarketDesk;

class CookwareManager {
 public:
  // 1/sqrt(5) in single precision (0.4472135901451111 when widened).
  static constexpr float kFibonacciScale = 0.4472136f;
  // The golden-ratio pair in single precision over 1.56 (pay) and over 1.525 (upgrade price).
  static constexpr double kPayA = 1.0372012853622437;
  static constexpr double kPayB = -0.39617564433660263;
  static constexpr double kUpgradeC = 1.0610059050262952;
  static constexpr double kUpgradeD = -0.40526820010826237;

  // Set by the scene objects as they are created; Clear drops the panels only.
  engine::Handle<CookwareController> Controller;
  engine::Handle<UI_CookwareController> ControlUI;
  engine::Handle<UI_CookwareOpenPanel> OpenPanel;
  engine::Handle<UI_CookwareUpgradePanel> UpgradePanel;
  engine::Handle<UI_FoodMarketDesk> FoodMarketDesk;
  // The open stations in opening order; stations add and remove themselves.
  std::vector<engine::Handle<CookwareStation>> EnabledCookwareList;

  // Coins of one sale at the station's level L with objectCounts enabled decorations (a negative
  // count counts as 0):
  //   s = float((L - 1) * Price_Value) * 0.4472136f              (float)
  //   base = Price + s (a^L - b^L)
  //   v = base + base * objectCounts * 0.5
  //   v = v + v * (recipe bonus in percent * 0.01)
  //   v = v * (coin bonus rate + skin coin bonus of the station * 0.01)
  //   v = v * 2 under the cat-day buff.
  engine::BigNumber GetPay(const Json_Model_Cookware& data, int32_t objectCounts) const;
  // FoodTime / (serving-time reduction in percent * 0.01 + 1), halved under the cat-day buff.
  double GetFoodTime(const Json_Model_Cookware& data) const;
  // The coins of the next level at level L:
  //   (Upgrade_Price + (L - 1) * 1.3 * Upgrade_Value
  //      + (L - 1) * Upgrade_Value * 0.4472136f * (c^L - d^L)) / (1 + upgrade-price reduction).
  engine::BigNumber GetUpgradePrice(const Json_Model_Cookware& data) const;
  // Over the open stations whose record is found, in list order: the sum of
  // (60 / FoodTime) * FoodPrice. 0 without open stations.
  engine::BigNumber GetCookwarePricePerMin() const;
  // The summed CookwareLv of the player's station records that are found, open in this scene or not.
  int32_t GetCookwareTotalLevel() const;

  // The first open station with that code name; null when none is open.
  CookwareStation* GetCookware(std::string_view cookwareName) const;
  // Some open station is of that kind.
  bool CheckActive(CookwareType type) const;
  // The station controller's mission walk (CookwareController::CheckMission); nothing without one.
  void CheckMission();
  // Marks every station, station decoration mission and special decoration found and saves the
  // three record kinds locally (developer tools).
  void CompleteCookware();

  // The scene change: the panels are dropped and the open-station list emptied; the controller,
  // the overlay and the desk button stay until the next scene's objects replace them.
  void Clear();
};
