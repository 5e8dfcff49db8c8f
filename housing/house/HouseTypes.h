#pragma once
// Registers the house models, the house controller, the enter-house button, the house floors with
// their selector, and the floor-purchase and house-lock popups.
void RegisterHouseTypes();
