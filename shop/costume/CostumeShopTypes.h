#pragma once

// The costume shop: its tab, slot boxes, rotation countdown and popups.
void RegisterCostumeShopTypes();
