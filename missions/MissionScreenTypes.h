#pragma once
// Registers the mission screens' types: the daily and weekly mission popup, the main-screen level
// display, level-up and daily-mission toasts, the forced arrow, the level-up bonus repair and the
// go-to guidance's component.
void RegisterMissionScreenTypes();
