#include "missions/LevelUpMissionManager.h"

// First forms: the operations do nothing until their step is built.
void LevelUpMissionManager::Init() {}
