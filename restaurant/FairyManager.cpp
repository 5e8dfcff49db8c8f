#include "restaurant/FairyManager.h"

// First forms: the operations do nothing until their step is built.
void FairyManager::Clear() {}
