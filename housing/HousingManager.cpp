#include "housing/HousingManager.h"

void HousingManager::Init() {}

void HousingManager::Clear() {}
