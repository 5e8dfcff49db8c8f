#pragma once
// Housing mode: its flags, the ghost and range, the seat groups and placing a flat furniture.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "world/grid/GridTypes.h"

struct Json_Client_PlacementFurniture;
class PlacementGhost;
class PlacementRange;
class Seat;
class SeatGroup;

class HousingManager {
 public:
  void Init();
  void Clear();

  // ---- Mode
  // Housing (furniture editing) mode is on.
  bool IsHousing = false;
  // The furniture list's filter.
  FilterType CurFilterType = FilterType::ALL;
  // The kind of area under the pointer; None outside housing mode.
  AreaTagType CurAreaTag = AreaTagType::None;
  // The location being edited.
  HousingLocation CurHousingLocation = HousingLocation::OutDoor;

  // ---- Scene parts that register themselves
  engine::Handle<PlacementGhost> Ghost;
  engine::Handle<PlacementRange> Range;

  // ---- Seats
  // The seat groups characters choose from; emptied by Clear.
  std::vector<engine::Handle<SeatGroup>> SeatGroupList;
  // Seats nearer than this to a point count as under it.
  static constexpr float kTouchDistance = 2.0f;
  // The seat of SeatGroupList nearest to pos in the plane (the first met on a tie), or null when
  // none is nearer than kTouchDistance. Seat states are not looked at.
  Seat* GetNearestSeat(engine::Vector2 pos) const;

  // Paints a saved floor tile on the four cells of its flat centre (in the room of its area),
  // marks the flat taken and redraws the grid.
  void PlaceFlat(Json_Client_PlacementFurniture& record);
};
