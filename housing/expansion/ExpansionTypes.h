#pragma once
// Registers the land-expansion components, their operations by name and the expansion popup.
void RegisterExpansionTypes();
