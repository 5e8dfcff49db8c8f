/*
 * Registers the scene's controller with the grid manager and gives derived painters their shared
 * tile helpers, which turn a grid cell into a tilemap cell before writing; the last controller to
 * wake is the one in use.
 */
#include "world/grid/GridController.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"

void GridController::Awake() { Managers::Grid().Controller = this; }

engine::Transform* GridController::GetTutorialGridTransform() const {
  engine::GameObject* layer = engine::GameObject::FindGlobal(kPlacementAreaLayerName);
  if (!layer || layer->childCount() < 2) return nullptr;
  return &layer->child(1)->transform();
}

engine::Vector3Int GridController::TileCell(const engine::Tilemap& tilemap, IntVector2 gridPos) {
  const engine::Vector3 point = Murkhollow::Housing::Converter::GridToWorld(gridPos);
  return tilemap.LocalToCell(point);
}

void GridController::SetTile(engine::Tilemap* tilemap, IntVector2 gridPos, engine::TilePtr tile) {
  // A null tile is ignored, so a missing tile leaves the cell as it was; erasing is left to
  // RemoveTile.
  if (tilemap && tile) tilemap->SetTile(TileCell(*tilemap, gridPos), std::move(tile));
}

void GridController::RemoveTile(engine::Tilemap* tilemap, IntVector2 gridPos) {
  if (tilemap) tilemap->SetTile(TileCell(*tilemap, gridPos), nullptr);
}
