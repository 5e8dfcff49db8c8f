#pragma once
// Registers the housing folder's code-built popups in the current host: TotalAbility, MainHousing, IntuitiveHousing, AskOpinion, UseFurniture.
void RegisterHousingPopups();
