#include "server/ServerManager.h"

// First form until the protocol is built: there is no server to upload to yet.
void ServerManager::AllSave() {}
