#pragma once
// Registers the screen widgets of this folder (the navigator and the dessert-cafe button) with
// their scene-bound operations, and names the physics layer "FoodMarket".
void RegisterScreenWidgetTypes();
