#include "events/EventDailyMissionManager.h"

void EventDailyMissionManager::Init() {}
