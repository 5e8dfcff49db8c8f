#include "restaurant/PurchaserManager.h"

void PurchaserManager::Init() {}

void PurchaserManager::Clear() {}
