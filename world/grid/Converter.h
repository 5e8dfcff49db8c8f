#pragma once
// Conversions between world points and grid cells, flat (floor-tile) centres, and the area kinds.
// Grid space is the local space of the scene's grid controller (GridManager::Controller): cell
// (x, y) is the local point (x, y, 0). Without a grid controller grid space is world space.
#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "world/grid/GridTypes.h"
#include "world/grid/IntVector2.h"

namespace Murkhollow::Housing {

class Converter {
 public:
  // The valid cell for a world point: local x and y rounded to nearest (halves to even), an odd x
  // moved up by one, then y moved up by one when its parity does not fit x / 2. Allocates nothing.
  static IntVector2 WorldToGrid(engine::Vector3 worldLocation);
  static engine::Vector3 GridToWorld(IntVector2 gridPosition);
  // The four cells of a flat centre: (x, y+1), (x-2, y), (x, y-1), (x+2, y).
  static std::array<IntVector2, 4> FlatCenterToVertex(IntVector2 centerPos);
  // Floors and walls give the room of their number; everything else (outdoor, 9999) OutDoor.
  static HousingLocation PlaceAreaTypeToHousingLocation(int type);
  static HousingLocation PlaceAreaTypeToHousingLocation(PlacementAreaType type) {
    return PlaceAreaTypeToHousingLocation(static_cast<int>(type));
  }
  // The flip a furniture takes on the area under the pointer: left wall true, right wall false.
  static bool FlipToFlip(bool current);
  // The slot-table key "X:{0}Y:{1}".
  static std::string CellKey(int x, int y);
  static std::string CellKey(IntVector2 cell) { return CellKey(cell.x, cell.y); }
};

}  // namespace Murkhollow::Housing
