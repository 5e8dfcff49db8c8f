#pragma once
// Registers the merge game's popups: the item log of a line and the possible merges, with their
// boxes, Init operations and code-built layouts.
void RegisterMergePopups();
