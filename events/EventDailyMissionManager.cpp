#include "events/EventDailyMissionManager.h"

void EventDailyMissionManager::Init() {}

void EventDailyMissionManager::UpdateMissionCount(std::string_view, int32_t) {}
