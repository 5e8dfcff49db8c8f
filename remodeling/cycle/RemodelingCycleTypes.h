#pragma once
// Registers the remodel cycle's components and popups.
void RegisterRemodelingCycleTypes();
