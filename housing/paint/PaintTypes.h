#pragma once
// Registers floor painting's components and popups.
void RegisterPaintTypes();
