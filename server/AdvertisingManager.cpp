#include "server/AdvertisingManager.h"

void AdvertisingManager::Init() {}
