/*
 * Hands out the engine's DeviceFacts service by reference, for reading and changing.
 */
#include "engine/platform/DeviceInfo.h"

#include "engine/host/Engine.h"

namespace engine::platform {

DeviceFacts& DeviceInfo::Facts() { return Engine::Get().Service<DeviceFacts>(); }

}  // namespace engine::platform
