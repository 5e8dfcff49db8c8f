#pragma once
// Registers the shop popup, the tab buttons and the panel base, the invitation into the shop, the
// shortage popup, the main screen's shop button and the furniture purchase popup.
void RegisterShopPopups();
