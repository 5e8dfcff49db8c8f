#pragma once
// Registers the passes' screens: the season pass and its popups, the pass list, the pass popup.
void RegisterPassTypes();
