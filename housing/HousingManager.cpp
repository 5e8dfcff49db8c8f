#include "housing/HousingManager.h"

#include "core/Managers.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/GridManager.h"
#include "world/grid/PlacementGhost.h"
#include "world/grid/PlacementRange.h"

using Murkhollow::Housing::Converter;

// Init and Clear do nothing.
void HousingManager::Init() {}

void HousingManager::Clear() {}

void HousingManager::PlaceFlat(Json_Client_PlacementFurniture& record) {
  GridManager& grid = Managers::Grid();
  const IntVector2 centre{record.X, record.Y};
  const HousingLocation room = Converter::PlaceAreaTypeToHousingLocation(record.PlacedAreaNum);
  for (const IntVector2& cell : Converter::FlatCenterToVertex(centre)) grid.SetFlatTilemap(cell, record.Name, room);
  grid.Occupied(centre, record);
  grid.ShowGrid();
}
