#include "server/AdvertisingManager.h"

// First forms: the operations do nothing until their step is built.
void AdvertisingManager::Init() {}
