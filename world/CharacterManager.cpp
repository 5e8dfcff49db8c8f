#include "world/CharacterManager.h"

// First forms: the operations do nothing until their step is built.
void CharacterManager::Clear() {}
