#pragma once
// Registers the housing folder's component types and furniture templates.
void RegisterHousingTypes();
