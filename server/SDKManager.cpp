#include "server/SDKManager.h"

#include "engine/platform/Analytics.h"

void SDKManager::SendEvent(const std::string& eventName, bool toPrimary, bool toSecondary) {
  engine::platform::Analytics::Send({eventName, toPrimary, toSecondary, {}});
}
