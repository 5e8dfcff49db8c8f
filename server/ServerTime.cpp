#include "server/ServerTime.h"

#include "engine/host/Engine.h"

engine::DateTime ServerTime::Now() { return engine::Engine::Get().clock.Now(); }
void ServerTime::Init() {}
void ServerTime::UpdateCache() {}
