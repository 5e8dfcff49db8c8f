/*
 * Lays out the cells of one wall and draws them as empty or filled during placement. Init enables
 * the area, walks the slanted grid and enters each cell that passes the mask both in GridManager's
 * wall dictionary and in its own _commonSlotList. ShowEmptySlots later works from that list, so
 * Init has to come first.
 */
#include "world/grid/WallArea.h"

#include <algorithm>
#include <cmath>

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Furniture.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"

using Murkhollow::Housing::Converter;

void WallArea::Init() {
  if (!HasAreaType()) return;
  Enable();
  const engine::Vector3 p = transform().position();
  const int step = _flip ? 2 : -2;
  auto& walls = Managers::Grid().WallSlotDict;
  for (int i = 0; i < _columnNum; ++i) {
    for (int j = 0; j < _rowNum; ++j) {
      // Each j goes two units sideways and one up, each i two units down. A right wall at (10, 4)
      // with i = 1 and j = 2 gives x = 10 - 4 = 6 and y = 4 + 2 - 2 = 4.
      const engine::Vector2 point{p.x + static_cast<float>(j * step), p.y + static_cast<float>(j - 2 * i)};
      if (!OnAreaMask(point)) continue;
      const IntVector2 cell{static_cast<int>(std::trunc(point.x)), static_cast<int>(std::trunc(point.y))};
      const std::string key = Converter::CellKey(cell);
      // A cell already listed by key only logs a warning; it still joins this wall's own list.
      if (!walls.emplace(key, true).second)
        engine::Debug::LogWarning("WallArea " + gameObject()->name() + ": wall cell " + key + " is already listed");
      _commonSlotList.push_back(cell);
    }
  }
  Completed();
}

void WallArea::Enable() {
  PlacementArea::Enable();
  AddToAreaList();
  auto& list = Managers::Grid().WallAreaList;
  // The search keeps the wall from being listed twice when Enable runs again.
  if (std::find(list.begin(), list.end(), engine::Handle<WallArea>(this)) == list.end()) list.emplace_back(this);
}

void WallArea::ShowEmptySlots() {
  if (_isGridDisable) return;
  GridManager& grid = Managers::Grid();
  auto& list = _flip ? grid.LeftWallSlotList : grid.RightWallSlotList;
  for (const IntVector2& cell : _commonSlotList) {
    list.push_back(cell);
    grid.SetPlacementableTilemap(cell, EmptyTile());
  }
}

void WallArea::ShowPlacedSlots() { DrawPlacedFurniture(FilledTile()); }

void WallArea::RemoveFurniture(Furniture* furniture) { DropFurniture(furniture, EmptyTile()); }
