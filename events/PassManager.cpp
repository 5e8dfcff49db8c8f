#include "events/PassManager.h"

void PassManager::Init() {}

void PassManager::ResetMission() {}
