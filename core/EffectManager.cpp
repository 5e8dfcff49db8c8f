#include "core/EffectManager.h"

// First forms: the operations do nothing until their step is built.
void EffectManager::Clear() {}
