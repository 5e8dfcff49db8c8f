#pragma once
// Registers the merge game's counters: the coffee-bean counter and the level badge.
void RegisterMergeWidgets();
