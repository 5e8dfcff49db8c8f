#include "restaurant/FairyManager.h"

void FairyManager::Clear() {}
