#pragma once
// Registers the world's component types, the skeleton and animator components and the layer names
// the world uses.

void RegisterWorldTypes();
