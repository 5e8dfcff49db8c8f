#include "remodeling/RemodelingManager.h"

// First forms: the operations do nothing until their step is built.
void RemodelingManager::Clear() {}
