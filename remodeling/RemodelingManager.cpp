#include "remodeling/RemodelingManager.h"

void RemodelingManager::Clear() {}
