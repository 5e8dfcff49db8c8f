#include "housing/FurnitureAbilityManager.h"

// First forms: the operations do nothing until their step is built.
void FurnitureAbilityManager::Init() {}
