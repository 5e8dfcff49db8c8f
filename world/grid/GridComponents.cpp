/*
 * Fills the engine's component registry with the classes the placement grid needs and gives the
 * area mask layer its name. Each entry pairs a class with a text name, and the two are tied
 * together only by the line that registers them.
 */
#include "world/grid/GridComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/camera/LayerMask.h"
#include "engine/tilemap/Tilemap.h"
#include "housing/ApartmentController.h"
#include "missions/PlacementGuide.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridArea.h"
#include "world/grid/MainSceneGridController.h"
#include "world/grid/MainSceneWalkableSlotFinder.h"
#include "world/grid/NotWalkableGrid.h"
#include "world/grid/PlacementArea.h"
#include "world/grid/PlacementGhost.h"
#include "world/grid/PlacementRange.h"
#include "world/grid/PlayerHouseGridController.h"
#include "world/grid/PlayerHouseWalkableFinder.h"
#include "world/grid/ResidentHouseWalkableSlotFinder.h"
#include "world/grid/WallArea.h"

void RegisterGridComponents() {
  using engine::ComponentRegistry;
  // Joins two constants kept in different headers: the layer number and the name that
  // PlacementArea uses for it. A change to the number must also reach the mask colliders placed on
  // that layer.
  engine::LayerMask::SetLayerName(kPlacementAreaMaskLayer, PlacementArea::kAreaMaskLayer);
  ComponentRegistry::Register<engine::BoxCollider2D>("BoxCollider2D");
  ComponentRegistry::Register<engine::CircleCollider2D>("CircleCollider2D");
  ComponentRegistry::Register<engine::PolygonCollider2D>("PolygonCollider2D");
  ComponentRegistry::Register<engine::Tilemap>("Tilemap");
  ComponentRegistry::Register<engine::TilemapRenderer>("TilemapRenderer");
  // The name is a plain string, so renaming a class does not change it; data that refers to the
  // old name depends on the string staying the same. GridController has pure virtual methods and
  // cannot be created itself, so it has no entry.
  ComponentRegistry::Register<FloorArea>("FloorArea");
  ComponentRegistry::Register<WallArea>("WallArea");
  ComponentRegistry::Register<GridArea>("GridArea");
  ComponentRegistry::Register<MainSceneGridController>("MainSceneGridController");
  ComponentRegistry::Register<PlayerHouseGridController>("PlayerHouseGridController");
  ComponentRegistry::Register<PlacementGhost>("PlacementGhost");
  ComponentRegistry::Register<PlacementRange>("PlacementRange");
  ComponentRegistry::Register<MainSceneWalkableSlotFinder>("MainSceneWalkableSlotFinder");
  ComponentRegistry::Register<PlayerHouseWalkableFinder>("PlayerHouseWalkableFinder");
  ComponentRegistry::Register<ResidentHouseWalkableSlotFinder>("ResidentHouseWalkableSlotFinder");
  ComponentRegistry::Register<NotWalkableGrid>("NotWalkableGrid");
  ComponentRegistry::Register<PlacementGuide>("PlacementGuide");
  ComponentRegistry::Register<ApartmentController>("ApartmentController");
}
