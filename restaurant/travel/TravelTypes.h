#pragma once
// Registers the travel outing's and the visits' components and popups.
void RegisterTravelTypes();
