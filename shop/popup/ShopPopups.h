#pragma once
// Registers the shop popup, its tab button and panel base, the invitation into the shop, the main
// screen's shop button and the furniture purchase popup.
void RegisterShopPopups();
