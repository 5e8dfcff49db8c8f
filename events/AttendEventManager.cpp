#include "events/AttendEventManager.h"

void AttendEventManager::Init() {}

void AttendEventManager::Update_DailyAttend() {}
