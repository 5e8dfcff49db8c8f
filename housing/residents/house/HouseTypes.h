#pragma once

// The components and popups of the residents' own houses.
void RegisterResidentHouseTypes();
