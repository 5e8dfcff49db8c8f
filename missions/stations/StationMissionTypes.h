#pragma once
// Registers the station missions' components.

void RegisterStationMissionTypes();
