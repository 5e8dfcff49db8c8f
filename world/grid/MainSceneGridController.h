#pragma once
// The town's grid controller. Its direct children are the land groups (each a group of FloorArea
// objects), opened in child order: the first group (of the first four) holding an unbought land is
// the frontier. It exposes the frontier's lands, shows their expansion buttons in housing mode
// (from level 5, not while a land is clearing), and sizes the camera's map to the bought lands of
// _floorAreas (8 + 8 + 2).
#include <vector>

#include "engine/core/GameObject.h"
#include "world/grid/GridController.h"

class FloorArea;

class MainSceneGridController : public GridController {
 public:
  std::vector<engine::Handle<FloorArea>> _floorAreas;
  engine::Handle<engine::GameObject> _treeTilemapParent;
  engine::Handle<engine::Tilemap> _outDoorTilemap;

  static constexpr int kLandGroupCount = 4;
  static constexpr int kExpansionButtonLevel = 5;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Exposes the frontier's lands.
  void CheckLand();
  void UpdateCameraMapSize();
  // The map height for the bought lands of _floorAreas: 8, 8 and 2 for the first three.
  int CameraMapHeight() const;
  void ShowExpandableArea() override;
  void HideExpandableArea() override;
  void SetPlacementableTilemap(IntVector2 drawPos, TilebaseType tileBaseType) override;
  void SetFlatTilemap(IntVector2 drawPos, const std::string& tileBaseName, HousingLocation space) override;
  engine::TilePtr GetTilebase(TilebaseType tileBase) override;
  void ClearTilemap() override;
  void ClearTilebase(IntVector2 clearPos, TilemapType tilemapType) override;

  // The first tilemap under _treeTilemapParent whose object name contains "@Tree".
  engine::Tilemap* TreeTilemap();
  // The frontier group's floor areas, in order.
  std::vector<FloorArea*> FrontierLands() const;

  template <class V>
  void Visit(V& v) {
    v("_generalTilemap", _generalTilemap);
    v("_emptyFloorTileBase", _emptyFloorTileBase);
    v("_filledFloorTileBase", _filledFloorTileBase);
    v("_floorAreas", _floorAreas);
    v("_treeTilemapParent", _treeTilemapParent);
    v("_outDoorTilemap", _outDoorTilemap);
  }

 private:
  engine::Handle<engine::Tilemap> _treeTilemap;
};
