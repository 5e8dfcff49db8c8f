#pragma once
// Housing mode: its flags, the ghost and range, and placing a flat furniture.
#include "engine/core/Object.h"
#include "world/grid/GridTypes.h"

struct Json_Client_PlacementFurniture;
class PlacementGhost;
class PlacementRange;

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

  // Paints a saved floor tile on the four cells of its flat centre (in the room of its area),
  // marks the flat taken and redraws the grid.
  void PlaceFlat(Json_Client_PlacementFurniture& record);
};
