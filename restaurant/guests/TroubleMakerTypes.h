#pragma once
// Registers the component types of the trouble-makers and the police by name.
void RegisterTroubleMakerTypes();
