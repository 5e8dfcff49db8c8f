/*
 * Empties the ride list; the full Rides type is included here.
 */
#include "restaurant/FoodMarketManager.h"

#include "housing/furniture/Rides.h"

void FoodMarketManager::Clear() { RidesList.clear(); }
