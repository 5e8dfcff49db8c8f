#include "shop/SalesmanManager.h"

// First forms: the operations do nothing until their step is built.
void SalesmanManager::Init() {}

void SalesmanManager::Clear() {}
