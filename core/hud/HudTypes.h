#pragma once
// Registers the main screen's HUD components (currency counters, flying-icon effects) and their
// operations by name.
void RegisterHudTypes();
