#include "world/GridManager.h"

// First forms: the operations do nothing until their step is built.
void GridManager::Clear() {}
