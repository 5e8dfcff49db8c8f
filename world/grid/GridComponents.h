#pragma once
// The placement grid's component types by name, the engine's physics and tilemap components, and
// the physics layer the placement areas read. Call once per host at program load.

// The layer of the placement-area mask colliders.
inline constexpr int kPlacementAreaMaskLayer = 10;

void RegisterGridComponents();
