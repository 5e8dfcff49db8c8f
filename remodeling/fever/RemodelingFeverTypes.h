#pragma once
// Registers the balloon fever's components and popups.
void RegisterRemodelingFeverTypes();
