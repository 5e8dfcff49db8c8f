#pragma once
// The player's house grid controller: floor overlay on the general tilemap, wall overlays on the
// left and right wall tilemaps, painted floors on one tilemap per room. On every floor focus the
// ghost, the range and the three overlay renderers move to the focused room's sorting band
// (8k, 8k - 1 and 8k - 3 for room k + 1; 0 outside the rooms).
#include "world/grid/GridController.h"

class PlayerHouseGridController : public GridController {
 public:
  engine::TilePtr _emptyLeftWallTileBase;
  engine::TilePtr _filledLeftWallTileBase;
  engine::TilePtr _emptyRightWallTileBase;
  engine::TilePtr _filledRightWallTileBase;
  engine::Handle<engine::Tilemap> _firstFloorTilemap;
  engine::Handle<engine::Tilemap> _secondFloorTilemap;
  engine::Handle<engine::Tilemap> _thirdFloorTilemap;
  engine::Handle<engine::Tilemap> _fourthFloorTilemap;
  engine::Handle<engine::Tilemap> _leftWallTilemap;
  engine::Handle<engine::Tilemap> _rightWallTilemap;

  void Awake() override;
  void OnDestroy() override;

  void ShowExpandableArea() override {}
  void HideExpandableArea() override {}
  void ChangeGridLayer();
  void SetPlacementableTilemap(IntVector2 drawPos, TilebaseType tileBaseType) override;
  // The named tile on the floor tilemap of the room; nothing outside the rooms.
  void SetFlatTilemap(IntVector2 drawPos, const std::string& tileBaseName, HousingLocation space) override;
  engine::TilePtr GetTilebase(TilebaseType tileBase) override;
  // The overlays only: painted floors stay.
  void ClearTilemap() override;
  // FlatTilemap: the current room's floor tilemap; GeneralTilemap: the general tilemap.
  void ClearTilebase(IntVector2 clearPos, TilemapType tilemapType) override;

  // The painted-floor tilemap of a room, or null.
  engine::Tilemap* FloorTilemap(HousingLocation room) const;

  template <class V>
  void Visit(V& v) {
    v("_generalTilemap", _generalTilemap);
    v("_emptyFloorTileBase", _emptyFloorTileBase);
    v("_filledFloorTileBase", _filledFloorTileBase);
    v("_emptyLeftWallTileBase", _emptyLeftWallTileBase);
    v("_filledLeftWallTileBase", _filledLeftWallTileBase);
    v("_emptyRightWallTileBase", _emptyRightWallTileBase);
    v("_filledRightWallTileBase", _filledRightWallTileBase);
    v("_firstFloorTilemap", _firstFloorTilemap);
    v("_secondFloorTilemap", _secondFloorTilemap);
    v("_thirdFloorTilemap", _thirdFloorTilemap);
    v("_fourthFloorTilemap", _fourthFloorTilemap);
    v("_leftWallTilemap", _leftWallTilemap);
    v("_rightWallTilemap", _rightWallTilemap);
  }

 private:
  engine::TilemapRenderer* Renderer(engine::Handle<engine::TilemapRenderer>& cache, const engine::Handle<engine::Tilemap>& tilemap);
  engine::Handle<engine::TilemapRenderer> _generalTilemapRenderer;
  engine::Handle<engine::TilemapRenderer> _leftWallTilemapRenderer;
  engine::Handle<engine::TilemapRenderer> _rightWallTilemapRenderer;
};
