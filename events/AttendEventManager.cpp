#include "events/AttendEventManager.h"

// First forms: the operations do nothing until their step is built.
void AttendEventManager::Init() {}

void AttendEventManager::Update_DailyAttend() {}
