#pragma once
// The remodelable floors drawn as tiles: the square, the food market (its first min(n + 1, 3)
// areas for n enabled stations) and the way (areas 0..min(n, 2), every area from n = 3 on; "Way_001"
// clears the cells). Each cell of an area's GridList is set at local cell (x, y, 0) of the tilemap
// to the equipped row's tile. The food market and the way place their tiles again whenever a
// station is enabled. None of them plays a change effect.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/HandleJson.h"
#include "engine/tilemap/Tilemap.h"
#include "remodeling/objects/RemodelableObject.h"
#include "restaurant/CookwareType.h"
#include "world/grid/GridArea.h"

// Tiles by name, each loaded once (a miss is kept as null and logged "Tile not found at path: " +
// path). Names that are not plain resource names are misses.
class RemodelingTileCache {
 public:
  // The folder a name is loaded from.
  using FolderRule = std::string (*)(std::string_view name);
  explicit RemodelingTileCache(FolderRule rule) : _rule(rule) {}
  // The tile of name; found false when it is missing.
  engine::TilePtr Get(const std::string& name, bool* found = nullptr);

 private:
  FolderRule _rule;
  std::map<std::string, engine::TilePtr, std::less<>> _cache;
};

// Shared by the three floors: the areas and their tilemap, the tile cache and the placing.
class RemodelableTileFloor : public RemodelableObject {
 public:
  void PlayChangedEffect() override {}

 protected:
  explicit RemodelableTileFloor(RemodelingTileCache::FolderRule rule) : _tiles(rule) {}
  // Sets every cell of the area to tile (null clears).
  static void PlaceTiles(GridArea* area, engine::Tilemap* tilemap, const engine::TilePtr& tile);
  // The equipped row's tile, with the floor tile's second log line on a miss.
  engine::TilePtr EquippedFloorTile();
  // Enabled stations in the town.
  static int EnabledStationCount();

  RemodelingTileCache _tiles;
};

class Remodelable_Floor_Square : public RemodelableTileFloor {
 public:
  std::vector<engine::Handle<GridArea>> _squares;
  engine::Handle<engine::Tilemap> _groundTileMap;

  template <class V>
  void Visit(V& v) {
    v("_squares", _squares);
    v("_groundTileMap", _groundTileMap);
  }

  Remodelable_Floor_Square();
  void SetType() override { Type = RemodelingDecoType::Floor_Square; }
  void ChangeAppearance(int32_t index) override;
};

// The floors that grow with the food market: they place their tiles again whenever a station is
// enabled.
class RemodelableStationFloor : public RemodelableTileFloor {
 public:
  void Awake() override;
  void OnDestroy() override;
  void ChangeAppearance(int32_t index) override;
  virtual void UpdateTiles() = 0;

 protected:
  using RemodelableTileFloor::RemodelableTileFloor;

 private:
  void OnCookwareEnabled(CookwareType) { UpdateTiles(); }
};

class Remodelable_Floor_Market : public RemodelableStationFloor {
 public:
  std::vector<engine::Handle<GridArea>> _foodMarkets;
  engine::Handle<engine::Tilemap> _groundTileMap;

  template <class V>
  void Visit(V& v) {
    v("_foodMarkets", _foodMarkets);
    v("_groundTileMap", _groundTileMap);
  }

  Remodelable_Floor_Market();
  void SetType() override { Type = RemodelingDecoType::Floor_Market; }
  void UpdateTiles() override;
};

class Remodelable_Way : public RemodelableStationFloor {
 public:
  static constexpr std::string_view kNoWay = "Way_001";

  std::vector<engine::Handle<GridArea>> _ways;
  engine::Handle<engine::Tilemap> _wayMap;

  template <class V>
  void Visit(V& v) {
    v("_ways", _ways);
    v("_wayMap", _wayMap);
  }

  Remodelable_Way();
  void SetType() override { Type = RemodelingDecoType::Way; }
  void UpdateTiles() override;
};
