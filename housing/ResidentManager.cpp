#include "housing/ResidentManager.h"

// First forms: the operations do nothing until their step is built.
void ResidentManager::Clear() {}
