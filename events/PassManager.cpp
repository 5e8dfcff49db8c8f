#include "events/PassManager.h"

void PassManager::Init() {}

void PassManager::ResetMission() {}

void PassManager::UpdateMissionCount(std::string_view, int32_t) {}
