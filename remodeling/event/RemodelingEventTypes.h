#pragma once
// Registers the remodel event's popup and its scene components.
void RegisterRemodelingEventTypes();
