/*
 * Hands the station's static row to CookwareManager for price and time; only the price depends on
 * decorations.
 */
#include "restaurant/stations/CookwareStation.h"

#include "core/Managers.h"
#include "restaurant/CookwareManager.h"

engine::BigNumber CookwareStation::FoodPrice() const {
  return Managers::Cookware().GetPay(ModelCookware(), EnabledDecoCount());
}

double CookwareStation::FoodTime() const { return Managers::Cookware().GetFoodTime(ModelCookware()); }
