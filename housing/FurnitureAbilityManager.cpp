#include "housing/FurnitureAbilityManager.h"

void FurnitureAbilityManager::Init() {}
