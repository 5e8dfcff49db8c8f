#include "server/EventLogic.h"

#include "engine/log/Debug.h"

bool EventLogic::EventInitialized = false;

// Until the server road is built the request cannot be made: it fails as a failed request does.
void EventLogic::EventPage() { engine::Debug::Log("Fail EventPage"); }
