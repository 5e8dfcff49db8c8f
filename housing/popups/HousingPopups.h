#pragma once
// Registers the housing folder's code-built popups in the current host: TotalAbility, MainHousing.
void RegisterHousingPopups();
