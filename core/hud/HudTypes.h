#pragma once
// Registers the HUD components (currency counters, flying-icon effects, profile cards) and their
// operations by name.
void RegisterHudTypes();
