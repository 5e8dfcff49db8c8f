#pragma once
// What play can make of the amounts some records hold; a saved record beyond them is refused (400
// "INVALID_RECORD") and nothing of its call is stored. Records whose data cannot be read as rows,
// and amounts that are no numbers, are left to the device's own load.
//   PlayerInventory: an item (any Index but the currencies 100 to 107) a whole count from 0 to
//     10000 (9999 held, and one more in the records of a purchase made at the cap); a currency a
//     finite amount from 0 up to the largest whole amount its number type keeps exactly (below
//     10^34 for Coin 100 and Chur 104, at most 2^53 for the others).
//   Furniture (compressed or plain): HeldQty and TotalQty, where they are numbers, at most 9999.
//   Campfire: State 0, 1 or 2; Count not below 0.
#include <vector>

#include "localserver/Store.h"

namespace localserver {

// Whether every row of the record holds to its kind's bounds (kinds without bounds always do).
bool WithinPlayBounds(const DumpRecord& record);
bool WithinPlayBounds(const std::vector<DumpRecord>& records);

}  // namespace localserver
