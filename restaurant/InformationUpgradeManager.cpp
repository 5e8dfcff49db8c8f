#include "restaurant/InformationUpgradeManager.h"

// First forms: the operations do nothing until their step is built.
void InformationUpgradeManager::Init() {}
