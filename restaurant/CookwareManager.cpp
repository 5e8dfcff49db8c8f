#include "restaurant/CookwareManager.h"

// First forms: the operations do nothing until their step is built.
void CookwareManager::Clear() {}
