#include "core/NotificationManager.h"

// First forms: the operations do nothing until their step is built.
void NotificationManager::Init() {}

void NotificationManager::PauseSendNotification() {}

void NotificationManager::CancelAll() {}
