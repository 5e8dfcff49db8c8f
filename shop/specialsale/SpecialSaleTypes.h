#pragma once
// Registers the special sale's panel, boxes, rotation clock and popups.
void RegisterSpecialSaleTypes();
