/*
 * Repaints the filled cells of a tilemap with randomly drawn tiles, in two passes: collect the
 * cells, then replace them.
 */
#include "devtools/scripts/TreeSetter.h"

#include <fmt/format.h>

#include "devtools/DevServer.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"

void TreeSetter::Set() {
  if (!devtools::IsDevServer()) return;
  if (_testTile.empty()) {
    engine::Debug::LogWarning("No tiles assigned in _testTile array.");
    return;
  }
  engine::Tilemap* map = _tileMap.Get();
  if (!map) return;
  // Cells are copied out first because SetTile changes the map that the loop above it would still
  // be walking.
  std::vector<engine::Vector3Int> cells;
  for (const auto& [cell, tile] : map->tiles())
    if (tile) cells.push_back(cell);
  for (const engine::Vector3Int& cell : cells) {
    // The index relies on Range leaving out its upper bound, the tile count. An empty entry in
    // _testTile can be drawn too and is logged as "null".
    const engine::TilePtr& tile = _testTile[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_testTile.size())))];
    map->SetTile(cell, tile);
    engine::Debug::Log(fmt::format("Replaced tile at ({0}, {1}, {2}) with {3}", cell.x, cell.y, cell.z,
                                   tile ? tile->name : std::string("null")));
  }
}
