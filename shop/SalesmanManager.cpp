#include "shop/SalesmanManager.h"

void SalesmanManager::Init() {}

void SalesmanManager::Clear() {}
