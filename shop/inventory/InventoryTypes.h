#pragma once
// Registers the inventory button, the inventory popup and the two detail popups.
void RegisterInventoryTypes();
