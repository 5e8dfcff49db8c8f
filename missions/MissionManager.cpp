#include "missions/MissionManager.h"

// First forms: the operations do nothing until their step is built.
void MissionManager::Load() {}

void MissionManager::Clear() {}

void MissionManager::DrawDailyMission() {}

void MissionManager::ResetWeeklyMission() {}
