#pragma once
// Taps a world object through the main camera as a finger would: at its collider's centre (its
// position without one), or, when a screen control covers that point, at a nearby point still on
// the object.
namespace engine {
class GameObject;
}

namespace town {

// False when no such point is free on the screen.
bool TapWorld(const engine::GameObject& object);

}  // namespace town
