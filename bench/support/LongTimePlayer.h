/*
 * Appends generated furniture and placement rows straight to the store's two lists, with values
 * computed from the loop counter so that the records are the same in each run.
 */
#pragma once
// The records of a long-time player: 1,000 owned furniture rows and 2,000 placements.
#include <memory>
#include <string>

#include "data/DataManager.h"

inline void AddLongTimePlayerRows(DataManager& data) {
  for (int i = 0; i < 1000; ++i) {
    auto row = std::make_shared<Json_Client_Furniture>();
    row->Index = 1000 + i;
    row->CodeName = "Furniture_" + std::to_string(i);
    row->HeldQty = i % 4;
    // The total is the held count plus the two pieces the placement loop puts down for each row.
    row->TotalQty = i % 4 + 2;
    row->Owned = true;
    data.Client_FurnitureList.push_back(row);
  }
  for (int i = 0; i < 2000; ++i) {
    auto row = std::make_shared<Json_Client_PlacementFurniture>();
    row->Index = 1000 + i % 1000;
    row->Name = "Furniture_" + std::to_string(i % 1000);
    // Cells do not repeat: placement 1999 lands at X 78, Y 49. Both must be set before Key is
    // computed from them.
    row->X = (i % 40) * 2;
    row->Y = i / 40;
    row->Key = Json_Client_PlacementFurniture::CellKey(row->X, row->Y);
    row->Layer = 2;
    row->PlacedAreaNum = 12 + i % 6;
    data.Client_PlacementFurnitureList.push_back(row);
  }
}
