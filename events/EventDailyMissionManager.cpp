#include "events/EventDailyMissionManager.h"

// First forms: the operations do nothing until their step is built.
void EventDailyMissionManager::Init() {}
