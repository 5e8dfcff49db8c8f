#include "restaurant/RecipeUpgradeManager.h"

// First forms: the operations do nothing until their step is built.
void RecipeUpgradeManager::Init() {}
