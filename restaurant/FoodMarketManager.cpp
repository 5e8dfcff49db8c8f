#include "restaurant/FoodMarketManager.h"

void FoodMarketManager::Clear() {}
