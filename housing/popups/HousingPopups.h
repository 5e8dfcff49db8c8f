#pragma once
// Registers the housing folder's code-built popups in the current host: TotalAbility, MainHousing, AskOpinion, UseFurniture.
void RegisterHousingPopups();
