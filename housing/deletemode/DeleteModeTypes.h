#pragma once
// Registers delete mode's components and popups.
void RegisterDeleteModeTypes();
