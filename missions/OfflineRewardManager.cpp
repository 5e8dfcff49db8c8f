#include "missions/OfflineRewardManager.h"

// First forms: the operations do nothing until their step is built.
void OfflineRewardManager::FirstInit() {}

void OfflineRewardManager::SetReturnTime() {}

void OfflineRewardManager::SendNotification() {}
void OfflineRewardManager::Init() {}

void OfflineRewardManager::AfterOfflineCheck() {}
