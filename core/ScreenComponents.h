#pragma once
// Registers the component types and templates of the screen framework: the engine's UI controls,
// camera, sound sources and particle systems, the popup, transition and font components, and the
// particle effect templates ("Prefabs/Effect/GameObject/<kind>", "Prefabs/Effect/UI/<kind>").
// Program load calls it once per host.
void RegisterScreenComponents();
