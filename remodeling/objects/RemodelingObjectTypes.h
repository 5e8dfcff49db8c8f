#pragma once
// Registers the remodelable town objects as scene components.
void RegisterRemodelingObjectTypes();
