#include "core/TimeManager.h"

// First forms: the resets and stamps do nothing until the time step is built.
void TimeManager::Init() {}
void TimeManager::UpdateDaily() {}
void TimeManager::UpdateWeekly() {}
void TimeManager::Background_UpdateDailyTime() {}
void TimeManager::UpdateNowTime(const std::string&, float) {}
void TimeManager::SaveTime_EventNotice() {}
