#pragma once
// Registers the scene controllers and the long-press ring.
void RegisterSceneControllerTypes();
