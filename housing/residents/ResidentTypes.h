#pragma once
// Registers the residents folder's component types and popups.
void RegisterResidentTypes();
