#pragma once
// Registers the layout pages' components and popups.
void RegisterPageTypes();
