#include "world/CharacterManager.h"

void CharacterManager::Clear() {}
