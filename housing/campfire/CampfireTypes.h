#pragma once
// Registers the campfire's components and popups.
void RegisterCampfireTypes();
