#pragma once
// Set: every cell of the tilemap that holds a tile takes a tile drawn uniformly from _testTile,
// each replacement logged; with no tiles to draw from, a warning and nothing else.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/tilemap/Tilemap.h"

class TreeSetter : public engine::Component {
 public:
  std::vector<engine::TilePtr> _testTile;
  engine::Handle<engine::Tilemap> _tileMap;

  void Set();
};
