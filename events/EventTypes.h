#pragma once
// Registers the events' scene components and popups.
void RegisterEventTypes();
