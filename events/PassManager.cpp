#include "events/PassManager.h"

// First forms: the operations do nothing until their step is built.
void PassManager::Init() {}

void PassManager::ResetMission() {}
