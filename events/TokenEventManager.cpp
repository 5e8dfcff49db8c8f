#include "events/TokenEventManager.h"

// First forms: the operations do nothing until their step is built.
void TokenEventManager::Init() {}

void TokenEventManager::Update_DailyToken() {}

void TokenEventManager::Update_WeeklyToken() {}
