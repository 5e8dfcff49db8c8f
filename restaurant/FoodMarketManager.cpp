#include "restaurant/FoodMarketManager.h"

// First forms: the operations do nothing until their step is built.
void FoodMarketManager::Clear() {}
