/*
 * Converts between world positions and a staggered grid of diamond cells, in the frame of the grid
 * controller when there is one. Cell centres have an even x, and x / 2 + y is odd, as in (0, 1),
 * (2, 0) and (2, 2). Smaller helpers map area types to locations and settle the flip on walls.
 */
#include "world/grid/Converter.h"

#include <cmath>

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "housing/HousingManager.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/GridController.h"
#include "world/grid/GridManager.h"

namespace Murkhollow::Housing {

namespace {

// Nearest integer in double precision, halves to the even neighbour.
int RoundHalfEven(double v) {
  const double floor = std::floor(v);
  const double diff = v - floor;
  double r = floor;
  // 2.5 stays at 2 and 3.5 goes to 4; -2.5 has the floor -3, which is odd, and goes to -2.
  if (diff > 0.5) r = floor + 1;
  else if (diff == 0.5) r = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
  return static_cast<int>(r);
}

const engine::Transform* GridFrame() {
  GridController* controller = Managers::Grid().Controller.Get();
  return controller && controller->gameObject() ? &controller->gameObject()->transform() : nullptr;
}

}  // namespace

IntVector2 Converter::WorldToGrid(engine::Vector3 worldLocation) {
  engine::Vector3 local = worldLocation;
  if (const engine::Transform* frame = GridFrame()) {
    const engine::Vector3 origin = frame->position();
    const engine::Vector3 scale = frame->lossyScale();
    local = worldLocation - origin;
    if (scale.x != 0) local.x /= scale.x;
    if (scale.y != 0) local.y /= scale.y;
  }
  int x = RoundHalfEven(static_cast<double>(local.x));
  int y = RoundHalfEven(static_cast<double>(local.y));
  // Snaps to a cell centre: an odd x moves up by one, then y moves up when it has the parity of x
  // / 2. Local (2.4, 1.2) rounds to (2, 1) and becomes (2, 2); (3.2, 0.9) rounds to (3, 1) and
  // becomes (4, 1).
  if (x & 1) x += 1;
  const bool halfOdd = ((x / 2) & 1) != 0;
  const bool yOdd = (y & 1) != 0;
  if (halfOdd == yOdd) y += 1;
  return {x, y};
}

engine::Vector3 Converter::GridToWorld(IntVector2 gridPosition) {
  const engine::Vector3 local{static_cast<float>(gridPosition.x), static_cast<float>(gridPosition.y), 0};
  const engine::Transform* frame = GridFrame();
  if (!frame) return local;
  return frame->position() + engine::Vector3::Scale(local, frame->lossyScale());
}

std::array<IntVector2, 4> Converter::FlatCenterToVertex(IntVector2 c) {
  // The order is top, left, bottom, right: the centre (0, 1) gives (0, 2), (-2, 1), (0, 0) and (2,
  // 1).
  return {IntVector2{c.x, c.y + 1}, IntVector2{c.x - 2, c.y}, IntVector2{c.x, c.y - 1}, IntVector2{c.x + 2, c.y}};
}

HousingLocation Converter::PlaceAreaTypeToHousingLocation(int type) {
  if (type < 0 || type > 11) return HousingLocation::OutDoor;
  // Twelve types fold into four locations: 0, 4 and 8 give 1, while 11 gives 4.
  return static_cast<HousingLocation>(type % 4 + 1);
}

bool Converter::FlipToFlip(bool current) {
  // A wall area fixes the flip whatever it was before; elsewhere the current one is kept.
  switch (Managers::Housing().CurAreaTag) {
    case AreaTagType::LeftWallArea: return true;
    case AreaTagType::RightWallArea: return false;
    default: return current;
  }
}

std::string Converter::CellKey(int x, int y) { return Json_Client_PlacementFurniture::CellKey(x, y); }

}  // namespace Murkhollow::Housing
