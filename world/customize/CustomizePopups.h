#pragma once
// Registers the customisation popups in the current host: Customize, CustomizeSlotPurchase,
// FirstCustomize and FirstCustomizeConfirm.
void RegisterCustomizePopups();
