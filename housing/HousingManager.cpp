#include "housing/HousingManager.h"

#include "core/Managers.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"
#include "world/grid/PlacementGhost.h"
#include "world/grid/PlacementRange.h"

using Murkhollow::Housing::Converter;

// Init does nothing.
void HousingManager::Init() {}

void HousingManager::Clear() { SeatGroupList.clear(); }

Seat* HousingManager::GetNearestSeat(engine::Vector2 pos) const {
  Seat* best = nullptr;
  float bestDistance = 0;
  for (const auto& h : SeatGroupList) {
    const SeatGroup* group = h.Get();
    if (!group) continue;
    for (const auto& s : group->Seats()) {
      Seat* seat = s.Get();
      if (!seat) continue;
      const float d = engine::Vector2::Distance(pos, seat->transform().position().xy());
      if (!best || d < bestDistance) {
        best = seat;
        bestDistance = d;
      }
    }
  }
  return best && bestDistance < kTouchDistance ? best : nullptr;
}

void HousingManager::PlaceFlat(Json_Client_PlacementFurniture& record) {
  GridManager& grid = Managers::Grid();
  const IntVector2 centre{record.X, record.Y};
  const HousingLocation room = Converter::PlaceAreaTypeToHousingLocation(record.PlacedAreaNum);
  for (const IntVector2& cell : Converter::FlatCenterToVertex(centre)) grid.SetFlatTilemap(cell, record.Name, room);
  grid.Occupied(centre, record);
  grid.ShowGrid();
}
