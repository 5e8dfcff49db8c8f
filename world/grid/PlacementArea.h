#pragma once
// One region where furniture may stand: a town land, a room floor or a room wall. Its kind is its
// scene object's name parsed as a PlacementAreaType; an object named as no area type logs one error
// and stays out of the grid. The area enters its cells in GridManager's slot tables, keeps the
// furniture registered on it and draws its part of the overlay. Its collider is "activated" when
// enabled (housing mode's pointer queries find the area).
//
// Cells come from the geometric block where the physics layer "PlacementAreaMask" has a collider at
// the cell's world point.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "world/grid/GridTypes.h"
#include "world/grid/IntVector2.h"

class Furniture;
class ApartmentController;
struct Json_Client_PlacementArea;

class PlacementArea : public engine::Component {
 public:
  static constexpr const char* kAreaMaskLayer = "PlacementAreaMask";

  bool _showGizmo = false;
  bool OtherPlayer = false;
  std::vector<engine::Handle<Furniture>> FurnitureList;
  engine::Handle<engine::Collider2D> _col;
  bool _isGridDisable = false;
  std::vector<IntVector2> _commonSlotList;
  engine::Handle<ApartmentController> _apartController;

  // Creation step: the area type from the object's name, whether this is a visited player's scene,
  // the collider.
  void Awake() override;
  virtual void Init() = 0;
  virtual void ShowEmptySlots() = 0;
  // Sorting order = record Layer - 2 (plus the room group's order in the house, under which the
  // furniture is moved); the furniture is appended to FurnitureList.
  virtual void RegisterFurniture(Furniture* furniture);
  // Redraws the footprint as empty floor and drops the furniture from FurnitureList.
  virtual void RemoveFurniture(Furniture* furniture);
  virtual void Completed() = 0;
  virtual void EnableGrid();
  virtual void DisableGrid();
  virtual void Enable();
  virtual void Disable();

  bool HasAreaType() const { return _areaType.has_value(); }
  PlacementAreaType AreaType() const { return _areaType.value_or(PlacementAreaType::Floor_01); }
  int areaTypeNum() const { return static_cast<int>(AreaType()); }
  const std::vector<IntVector2>& CommonSlotList() const { return _commonSlotList; }

  bool IsActivated() const;
  // Ignored while the grid of this area is disabled.
  void SetIsActivated(bool value);
  // A visited player's record (false without one), else the own record (created when missing).
  bool IsPurchased() const;
  // true sets the own record's flag and saves the PlacementArea records; false does nothing.
  void SetIsPurchased(bool value);

  // Places this bought area's saved furniture: floor tiles through the housing mode, the rest as
  // pooled furniture objects marked taken on the grid. Rows without a footprint are skipped.
  void LoadFurniture();

 protected:
  // Whether the area mask covers a world point.
  static bool OnAreaMask(engine::Vector2 worldPoint);
  // The own placement-area record (created when missing); null without an area type.
  Json_Client_PlacementArea* OwnRecord() const;
  ApartmentController* Apartment();
  void FetchCollider();
  // Appends this area to GridManager's list unless it is there.
  void AddToAreaList();
  // Draws a furniture's footprint cells with a tile kind.
  static void DrawFootprint(Furniture& furniture, TilebaseType tile);
  // Draws the footprints of the registered furniture on the housing filter's layer (every layer
  // under ALL).
  void DrawPlacedFurniture(TilebaseType tile);
  // Redraws the footprint with tile and drops the furniture from FurnitureList.
  void DropFurniture(Furniture* furniture, TilebaseType tile);

  std::optional<PlacementAreaType> _areaType;
};
