#pragma once
// Registers the screen widgets of this folder (the navigator, the dessert-cafe button, the
// wallpaper cursor, the spotlight and the weather icon) with their scene-bound operations, and
// names the physics layers they query ("FoodMarket", "WallPaperMask").
void RegisterScreenWidgetTypes();
