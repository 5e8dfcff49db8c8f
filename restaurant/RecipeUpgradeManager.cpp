#include "restaurant/RecipeUpgradeManager.h"

void RecipeUpgradeManager::Init() {}
