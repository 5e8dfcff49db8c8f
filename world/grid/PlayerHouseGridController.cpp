/*
 * Draws the placement overlays and painted floors of the house and keeps the sorting orders in
 * step with the focused room. Overlay tiles are routed by tile type to the general, left wall or
 * right wall tilemap, while painted tiles are routed by room to one of four floor tilemaps. A
 * floor focus event runs ChangeGridLayer, which reads the current room from HousingManager and
 * sets the orders of the ghost, the range and the overlay renderers. The subscription lasts from
 * Awake to OnDestroy.
 */
#include "world/grid/PlayerHouseGridController.h"

#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "housing/HousingManager.h"
#include "world/grid/PlacementGhost.h"
#include "world/grid/PlacementRange.h"

void PlayerHouseGridController::Awake() {
  GridController::Awake();
  Managers::Observer().eApartFloorFocus.Add(this, &PlayerHouseGridController::ChangeGridLayer);
}

// Takes back the subscription made in Awake with the same object and method, so that a later floor
// focus does not call a destroyed controller.
void PlayerHouseGridController::OnDestroy() {
  Managers::Observer().eApartFloorFocus.Remove(this, &PlayerHouseGridController::ChangeGridLayer);
}

// Looks the renderer up on the tilemap's own object at first use and keeps it in the caller's
// cache. The result is null while the tilemap is missing, and the lookup is tried again on the
// next call.
engine::TilemapRenderer* PlayerHouseGridController::Renderer(engine::Handle<engine::TilemapRenderer>& cache,
                                                             const engine::Handle<engine::Tilemap>& tilemap) {
  if (!cache)
    if (engine::Tilemap* t = tilemap.Get()) cache = t->gameObject()->GetComponent<engine::TilemapRenderer>();
  return cache.Get();
}

// Gives each room a band of eight orders. Room 3 has k = 2, so the ghost gets 16, the range 15 and
// the overlays 13, which keeps the ghost above the range and the range above the tiles. Room 1
// gives 0, -1 and -3.
void PlayerHouseGridController::ChangeGridLayer() {
  HousingManager& housing = Managers::Housing();
  const int room = static_cast<int>(housing.CurHousingLocation);
  const int k = room >= 1 && room <= 4 ? room - 1 : 0;
  const bool inRoom = room >= 1 && room <= 4;
  if (PlacementGhost* ghost = housing.Ghost.Get()) ghost->SetLayer(inRoom ? 8 * k : 0);
  if (PlacementRange* range = housing.Range.Get()) range->SetLayer(inRoom ? 8 * k - 1 : 0);
  const int overlay = inRoom ? 8 * k - 3 : 0;
  for (auto* r : {Renderer(_generalTilemapRenderer, _generalTilemap), Renderer(_leftWallTilemapRenderer, _leftWallTilemap),
                  Renderer(_rightWallTilemapRenderer, _rightWallTilemap)})
    if (r) r->sortingOrder = overlay;
}

// Empty and filled variants of a surface share one tilemap, so drawing one at a cell replaces the
// other there.
void PlayerHouseGridController::SetPlacementableTilemap(IntVector2 drawPos, TilebaseType tileBaseType) {
  engine::Tilemap* target = nullptr;
  switch (tileBaseType) {
    case TilebaseType::EmptyFloor:
    case TilebaseType::FilledFloor: target = _generalTilemap.Get(); break;
    case TilebaseType::EmptyLeftWall:
    case TilebaseType::FilledLeftWall: target = _leftWallTilemap.Get(); break;
    case TilebaseType::EmptyRightWall:
    case TilebaseType::FilledRightWall: target = _rightWallTilemap.Get(); break;
  }
  SetTile(target, drawPos, GetTilebase(tileBaseType));
}

engine::Tilemap* PlayerHouseGridController::FloorTilemap(HousingLocation room) const {
  switch (room) {
    case HousingLocation::Room_01: return _firstFloorTilemap.Get();
    case HousingLocation::Room_02: return _secondFloorTilemap.Get();
    case HousingLocation::Room_03: return _thirdFloorTilemap.Get();
    case HousingLocation::Room_04: return _fourthFloorTilemap.Get();
    default: return nullptr;
  }
}

void PlayerHouseGridController::SetFlatTilemap(IntVector2 drawPos, const std::string& tileBaseName, HousingLocation space) {
  engine::Tilemap* tilemap = FloorTilemap(space);
  // A location outside the four rooms has no floor tilemap, so it ends here before the tile is
  // looked up.
  if (!tilemap) return;
  SetTile(tilemap, drawPos, Managers::Resource().GetTileBase(tileBaseName));
}

engine::TilePtr PlayerHouseGridController::GetTilebase(TilebaseType tileBase) {
  switch (tileBase) {
    case TilebaseType::EmptyFloor: return _emptyFloorTileBase;
    case TilebaseType::FilledFloor: return _filledFloorTileBase;
    case TilebaseType::EmptyLeftWall: return _emptyLeftWallTileBase;
    case TilebaseType::FilledLeftWall: return _filledLeftWallTileBase;
    case TilebaseType::EmptyRightWall: return _emptyRightWallTileBase;
    case TilebaseType::FilledRightWall: return _filledRightWallTileBase;
  }
  return nullptr;
}

void PlayerHouseGridController::ClearTilemap() {
  for (const auto* h : {&_generalTilemap, &_leftWallTilemap, &_rightWallTilemap})
    if (engine::Tilemap* t = h->Get()) t->ClearAllTiles();
}

void PlayerHouseGridController::ClearTilebase(IntVector2 clearPos, TilemapType tilemapType) {
  switch (tilemapType) {
    // The floor is that of the room in focus at the time of the call, unlike SetFlatTilemap, where
    // the caller names the room.
    case TilemapType::FlatTilemap: RemoveTile(FloorTilemap(Managers::Housing().CurHousingLocation), clearPos); break;
    case TilemapType::GeneralTilemap: RemoveTile(_generalTilemap.Get(), clearPos); break;
    case TilemapType::TreeTilemap: break;
  }
}
