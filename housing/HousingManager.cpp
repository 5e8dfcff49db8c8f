#include "housing/HousingManager.h"

// First forms: the operations do nothing until their step is built.
void HousingManager::Init() {}

void HousingManager::Clear() {}
