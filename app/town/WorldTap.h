#pragma once
// Taps a world object through the main camera as a finger would: at its collider's centre (its
// position without one), or, when a screen control covers that point, at a nearby point still on
// the object. A reaching tap also looks past other world objects over the object: it takes the
// point of the object nearest its centre where the town's touch goes to the object itself (a
// resident standing in front of a station is tapped on the part of her the station leaves free).
#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace town {

// False when no such point is free on the screen.
bool TapWorld(const engine::GameObject& object, bool reaching = false);

// Where a world point shows on the main camera's screen (there must be a main camera).
engine::Vector2 ScreenOf(engine::Vector3 world);
// Where a world object shows on it: its first enabled collider's centre, else its position.
engine::Vector2 ScreenCentreOf(const engine::GameObject& object);

}  // namespace town
