#pragma once
// The scene's tilemap painter and the frame of grid space (its transform). It registers itself as
// GridManager::Controller when created; the grid manager forwards all drawing to it. A tile is set
// at the tilemap cell containing the cell's grid point (GridToWorld, read in the tilemap's local
// space).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/core/Object.h"
#include "engine/tilemap/Tilemap.h"
#include "world/grid/GridTypes.h"
#include "world/grid/IntVector2.h"

class GridController : public engine::Component {
 public:
  engine::Handle<engine::Tilemap> _generalTilemap;
  engine::TilePtr _emptyFloorTileBase;
  engine::TilePtr _filledFloorTileBase;

  void Awake() override;
  virtual void ShowExpandableArea() = 0;
  virtual void HideExpandableArea() = 0;
  virtual void SetPlacementableTilemap(IntVector2 drawPos, TilebaseType tileBaseType) = 0;
  virtual void SetFlatTilemap(IntVector2 drawPos, const std::string& tileBaseName, HousingLocation space) = 0;
  virtual engine::TilePtr GetTilebase(TilebaseType tileBase) = 0;
  virtual void ClearTilemap() = 0;
  virtual void ClearTilebase(IntVector2 clearPos, TilemapType tilemapType) = 0;

  // The second child of "UI_PlacementArea", or null when it has fewer than two.
  engine::Transform* GetTutorialGridTransform() const;

  static constexpr const char* kPlacementAreaLayerName = "UI_PlacementArea";

 protected:
  // The tilemap cell holding a grid cell.
  static engine::Vector3Int TileCell(const engine::Tilemap& tilemap, IntVector2 gridPos);
  static void SetTile(engine::Tilemap* tilemap, IntVector2 gridPos, engine::TilePtr tile);
  static void RemoveTile(engine::Tilemap* tilemap, IntVector2 gridPos);
};
