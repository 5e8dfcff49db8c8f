#pragma once
// Registers the station components of the food market, its panels and its path controller.

void RegisterStationTypes();
