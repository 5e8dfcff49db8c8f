/*
 * Turns the equipped decoration's name into a tile and paints it over lists of grid areas. A
 * change first marks the row equipped, then reads the equipped row back, looks its name up in the
 * object's tile cache and fills the areas. The market and the way put the painting in UpdateTiles,
 * which both a change and the station-enabled event run, so newly reached areas get the look
 * already equipped.
 */
#include "remodeling/objects/RemodelableFloors.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/log/Debug.h"
#include "restaurant/CookwareManager.h"

namespace {

// A name containing "RemodelingTile" gets the subfolder: "RemodelingTile_02" loads from
// "Prefabs/Tile/RemodelingTile/RemodelingTile_02", other names directly from "Prefabs/Tile/".
std::string FloorTileFolder(std::string_view name) {
  return name.find("RemodelingTile") != std::string_view::npos ? "Prefabs/Tile/RemodelingTile/" : "Prefabs/Tile/";
}

std::string WayTileFolder(std::string_view) { return "Prefabs/Remodeling/WayTile/"; }

}  // namespace

engine::TilePtr RemodelingTileCache::Get(const std::string& name, bool* found) {
  auto it = _cache.find(name);
  if (it == _cache.end()) {
    const std::string path = _rule(name) + name;
    engine::TilePtr tile;
    if (engine::Resources::IsPlainName(name)) tile = Managers::Resource().Load<engine::TileBase>(path);
    if (!tile) engine::Debug::Log("Tile not found at path: " + path);
    // A miss is stored too, so a bad name is loaded and logged once per cache and later calls
    // return the same null.
    it = _cache.emplace(name, std::move(tile)).first;
  }
  if (found) *found = it->second != nullptr;
  return it->second;
}

void RemodelableTileFloor::PlaceTiles(GridArea* area, engine::Tilemap* tilemap, const engine::TilePtr& tile) {
  if (!area || !tilemap) return;
  for (const IntVector2& cell : area->GridList()) tilemap->SetTile({cell.x, cell.y, 0}, tile);
}

engine::TilePtr RemodelableTileFloor::EquippedFloorTile() {
  bool found = false;
  engine::TilePtr tile = _tiles.Get(EquippedRow().DecoName, &found);
  // Runs on every miss, cached or not. The null tile is still returned, and placing it clears the
  // floor's cells.
  if (!found)
    engine::Debug::Log("[RemodelingTile] TileBase set not found or invalid for: " + gameObject()->name());
  return tile;
}

int RemodelableTileFloor::EnabledStationCount() {
  return static_cast<int>(Managers::Cookware().EnabledCookwareList.size());
}

Remodelable_Floor_Square::Remodelable_Floor_Square() : RemodelableTileFloor(FloorTileFolder) {}

void Remodelable_Floor_Square::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  const engine::TilePtr tile = EquippedFloorTile();
  for (const auto& area : _squares) PlaceTiles(area.Get(), _groundTileMap.Get(), tile);
}

void RemodelableStationFloor::Awake() {
  RemodelableTileFloor::Awake();
  Managers::Observer().eCookwareEnabled.Add(this, &RemodelableStationFloor::OnCookwareEnabled);
}

void RemodelableStationFloor::OnDestroy() {
  // The observer is reached through Managers, which may already be gone at teardown. While it
  // exists, the listener must come off here or the event would call a destroyed object.
  if (Managers::Instance())
    Managers::Observer().eCookwareEnabled.Remove(this, &RemodelableStationFloor::OnCookwareEnabled);
  RemodelableTileFloor::OnDestroy();
}

void RemodelableStationFloor::ChangeAppearance(int32_t index) {
  MarkEquipped(index);
  UpdateTiles();
}

Remodelable_Floor_Market::Remodelable_Floor_Market() : RemodelableStationFloor(FloorTileFolder) {}

void Remodelable_Floor_Market::UpdateTiles() {
  const engine::TilePtr tile = EquippedFloorTile();
  // One area more than the enabled stations, capped at three: 0 stations give 1 area, 1 gives 2,
  // and 2 or more give 3. The loop also stops at the list's end.
  const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(EnabledStationCount()) + 1, 3);
  for (std::size_t i = 0; i < count && i < _foodMarkets.size(); ++i)
    PlaceTiles(_foodMarkets[i].Get(), _groundTileMap.Get(), tile);
}

Remodelable_Way::Remodelable_Way() : RemodelableStationFloor(WayTileFolder) {}

void Remodelable_Way::UpdateTiles() {
  const std::string name = EquippedRow().DecoName;
  // The no-way name skips the cache, so it gives a null tile without a load or a logged miss.
  const engine::TilePtr tile = name == kNoWay ? nullptr : _tiles.Get(name);
  const int n = EnabledStationCount();
  // With 0, 1 or 2 stations the count is 1, 2 or 3; from 3 stations on it is the whole list,
  // however long.
  const std::size_t count = n >= 3 ? _ways.size() : static_cast<std::size_t>(std::min(n, 2)) + 1;
  for (std::size_t i = 0; i < count && i < _ways.size(); ++i) PlaceTiles(_ways[i].Get(), _wayMap.Get(), tile);
}
