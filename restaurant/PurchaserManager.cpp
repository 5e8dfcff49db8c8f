#include "restaurant/PurchaserManager.h"

// First forms: the operations do nothing until their step is built.
void PurchaserManager::Init() {}

void PurchaserManager::Clear() {}
