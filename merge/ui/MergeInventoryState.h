#pragma once
// The look of one inventory cell: open and empty, open with an item, the next slot to buy, locked.
enum class MergeInventoryState { Empty = 0, Owned = 1, Purchase = 2, Lock = 3 };
