#pragma once
// Registers the shop's component types and popups.
void RegisterShopTypes();
