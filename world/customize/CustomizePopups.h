#pragma once
// Registers the customisation popups in the current host (Customize, CustomizeSlotPurchase,
// FirstCustomize and FirstCustomizeConfirm), their cells and the main screen's customise button.
void RegisterCustomizePopups();
