/*
 * Keeps track of which cells are free and answers where a furniture can go. Areas add their keys
 * to the slot tables as free, Occupied and Vacant flip those flags, and the fit methods read them.
 * ShowGrid has the areas refill the slot lists for the current filter, and the nearest-place
 * searches draw their candidates from these lists, so they find nothing until it has run. Drawing
 * is passed on to the scene's controller and is skipped when there is none.
 */
#include "world/grid/GridManager.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "core/Managers.h"
#include "data/DataFinder.h"
#include "data/DataManager.h"
#include "housing/HousingManager.h"
#include "housing/furniture/Furniture.h"
#include "missions/PlacementGuide.h"
#include "missions/TutorialManager.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "state/records/Json_Client_Player.h"
#include "world/grid/Converter.h"
#include "world/grid/FloorArea.h"
#include "world/grid/GridController.h"
#include "world/grid/WallArea.h"
#include "world/grid/WalkableSlotFinder.h"

using Murkhollow::Housing::Converter;

namespace {

// Indices of cells ordered by their distance from a point, ascending; equal distances keep list
// order.
std::vector<std::size_t> OrderByDistance(const std::vector<IntVector2>& cells, engine::Vector2 from) {
  // Each distance is worked out once before the sort instead of in every comparison.
  std::vector<std::pair<float, std::size_t>> keyed;
  keyed.reserve(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i)
    keyed.emplace_back(engine::Vector2::Distance(static_cast<engine::Vector2>(cells[i]), from), i);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::size_t> order;
  order.reserve(keyed.size());
  for (const auto& k : keyed) order.push_back(k.second);
  return order;
}

IntVector2 Cell(IntVector2 anchor, const FitCell& offset) { return {anchor.x + offset.x, anchor.y + offset.y}; }

// A furniture leaves the walkable cells alone only when its row exists and says "none".
bool BlocksWalking(const Json_Client_PlacementFurniture& furniture) {
  auto row = DataFinder::Furniture().FindServerFurnitureBy(furniture.Name);
  return !(row && row->Obstacle == "none");
}

}  // namespace

GridManager::GridManager() = default;

// A layer without a table gives null. CommonFits then reports Overlap for any footprint that has
// cells, while Occupied and Vacant skip the table and still handle the walkable cells.
GridManager::SlotDictionary* GridManager::GetSlotDictionary(int layer) {
  switch (layer) {
    case static_cast<int>(SlotLayer::AlwaysEmpty): return &FlatSlotDict;
    case static_cast<int>(SlotLayer::Wall): return &WallSlotDict;
    case static_cast<int>(SlotLayer::Rug): return &LugSlotDict;
    case static_cast<int>(SlotLayer::Normally): return &NormallySlotDict;
    default: return nullptr;
  }
}

GhostRangeState GridManager::CommonFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize, int layer) {
  // An active guide decides alone; the slot tables are not consulted.
  if (PlacementGuide* guide = Guide.Get(); guide && guide->IsActivated) return guide->GuideFits(gridPos, fitSize);
  if (fitSize.empty()) return GhostRangeState::Fitness;
  SlotDictionary* table = GetSlotDictionary(layer);
  for (const FitCell& offset : fitSize) {
    if (!table) return GhostRangeState::Overlap;
    auto it = table->find(Converter::CellKey(Cell(gridPos, offset)));
    // A missing key means the cell belongs to no area and false means it is taken; both count as
    // Overlap. For anchor (4, 1) and offset (2, 1) the key looked up is "X:6Y:2".
    if (it == table->end() || !it->second) return GhostRangeState::Overlap;
  }
  return GhostRangeState::Fitness;
}

GhostRangeState GridManager::FlatFits(IntVector2 gridPos, IntVector2& centerPos) {
  centerPos = gridPos;
  if (FlatCenterSlotList.empty()) return GhostRangeState::Overlap;
  const engine::Vector2 from = gridPos;
  float best = 0;
  bool found = false;
  for (const IntVector2& c : FlatCenterSlotList) {
    const float d = engine::Vector2::Distance(c, from);
    // The strict comparison keeps the first listed centre on a tie. centerPos moves to the nearest
    // centre even when that one turns out to be taken, so the caller gets a snapped position with
    // either result.
    if (!found || d < best) {
      best = d;
      centerPos = c;
      found = true;
    }
  }
  auto it = FlatSlotDict.find(Converter::CellKey(centerPos));
  return it != FlatSlotDict.end() && it->second ? GhostRangeState::Fitness : GhostRangeState::Overlap;
}

GhostRangeState GridManager::FindFits(const std::vector<IntVector2>& slots, IntVector2 gridPos,
                                      const std::vector<FitCell>& fitSize, int layer, IntVector2& findPos) {
  findPos = gridPos;
  // The indices refer to this copy, so they stay valid even if the member list behind slots
  // changes while the candidates are tested.
  const std::vector<IntVector2> copy = slots;
  for (std::size_t i : OrderByDistance(copy, gridPos)) {
    if (CommonFits(copy[i], fitSize, layer) == GhostRangeState::Fitness) {
      findPos = copy[i];
      return GhostRangeState::Fitness;
    }
  }
  // findPos still holds gridPos here, as it was set before the search.
  return GhostRangeState::NotFound;
}

GhostRangeState GridManager::FindCommonFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize, int layer,
                                            IntVector2& findPos) {
  return FindFits(FloorSlotList, gridPos, fitSize, layer, findPos);
}

GhostRangeState GridManager::FindWallFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize, int layer,
                                          IntVector2& findPos, bool isFlip) {
  // A flipped piece belongs to the left wall, and GetSortedSlotList makes the same choice from
  // data.Flip.
  return FindFits(isFlip ? LeftWallSlotList : RightWallSlotList, gridPos, fitSize, layer, findPos);
}

std::vector<IntVector2> GridManager::GetSortedSlotList(engine::Vector2 curPos,
                                                       const Json_Client_PlacementFurniture& data) const {
  const std::vector<IntVector2>& source = data.Layer == static_cast<int>(SlotLayer::Wall)
                                              ? (data.Flip ? LeftWallSlotList : RightWallSlotList)
                                              : FloorSlotList;
  std::vector<IntVector2> sorted;
  sorted.reserve(source.size());
  for (std::size_t i : OrderByDistance(source, curPos)) sorted.push_back(source[i]);
  return sorted;
}

// An empty footprint fits everywhere. Only membership in slotList is tested, not the free flags.
bool GridManager::IsFit(IntVector2 pos, const std::vector<FitCell>& size, const std::vector<IntVector2>& slotList) {
  for (const FitCell& offset : size)
    if (std::find(slotList.begin(), slotList.end(), Cell(pos, offset)) == slotList.end()) return false;
  return true;
}

IntVector2 GridManager::GetNearestFits(engine::Vector2 curPos, Json_Client_PlacementFurniture& data) {
  const std::vector<IntVector2> candidates = GetSortedSlotList(curPos, data);
  const std::vector<FitCell> footprint = data.GetFits(data.Flip);
  // Same answer as IsFit over the candidate list, by a set.
  const std::unordered_set<IntVector2> members(candidates.begin(), candidates.end());
  // Candidates come nearest first, so the first whose whole footprint lies inside the list is the
  // answer. The slot tables play no part here, and (0, 0) is returned when no candidate fits or
  // the list is empty.
  for (const IntVector2& c : candidates) {
    bool fits = true;
    for (const FitCell& offset : footprint)
      if (!members.count(Cell(c, offset))) {
        fits = false;
        break;
      }
    if (fits) return c;
  }
  return IntVector2::zero();
}

void GridManager::Occupied(IntVector2 gridPos, Json_Client_PlacementFurniture& furniture) {
  const bool blocks = BlocksWalking(furniture);
  // A negative layer marks a flat, which is recorded by its centre alone: one key in FlatSlotDict
  // and one entry in _placedFlatList, with no footprint and no effect on walking.
  if (furniture.Layer < 0) {
    if (std::find(_placedFlatList.begin(), _placedFlatList.end(), gridPos) == _placedFlatList.end())
      _placedFlatList.push_back(gridPos);
    FlatSlotDict[Converter::CellKey(gridPos)] = false;
    return;
  }
  SlotDictionary* table = GetSlotDictionary(furniture.Layer);
  for (const FitCell& offset : furniture.GetFits(furniture.Flip)) {
    const IntVector2 cell = Cell(gridPos, offset);
    if (table) (*table)[Converter::CellKey(cell)] = false;
    if (!blocks) continue;
    // Counts how many blocking pieces above the wall layer cover this cell, since pieces on
    // different layers can share it. Vacant uses the count to know when the cell is walkable
    // again.
    if (furniture.Layer > static_cast<int>(SlotLayer::Wall)) ++_blockingCover[cell];
    if (::WalkableSlotFinder* finder = WalkableSlotFinder.Get()) finder->RemoveWalkablePosition(cell);
  }
}

void GridManager::Vacant(Json_Client_PlacementFurniture& furniture) {
  // The cells are worked out again from the record's X, Y, Flip and Layer, so Vacant must run
  // before any of these change; otherwise it frees cells other than those Occupied took.
  const IntVector2 anchor{furniture.X, furniture.Y};
  if (furniture.Layer < 0) {
    _placedFlatList.erase(std::remove(_placedFlatList.begin(), _placedFlatList.end(), anchor), _placedFlatList.end());
    FlatSlotDict[Converter::CellKey(anchor)] = true;
    if (GridController* controller = Controller.Get())
      for (const IntVector2& cell : Converter::FlatCenterToVertex(anchor))
        controller->ClearTilebase(cell, TilemapType::FlatTilemap);
    return;
  }
  const bool returnsWalkable = furniture.Layer > static_cast<int>(SlotLayer::Wall) && BlocksWalking(furniture);
  SlotDictionary* table = GetSlotDictionary(furniture.Layer);
  for (const FitCell& offset : furniture.GetFits(furniture.Flip)) {
    const IntVector2 cell = Cell(anchor, offset);
    if (table) (*table)[Converter::CellKey(cell)] = true;
    if (!returnsWalkable) continue;
    auto cover = _blockingCover.find(cell);
    // The count drops inside this test. With two blocking pieces on a cell, removing the first
    // takes it from 2 to 1 and the cell stays blocked; removing the second takes it to 0, the
    // entry is erased and the cell is handed back. A cell without an entry is handed back at once.
    if (cover != _blockingCover.end() && --cover->second > 0) continue;
    if (cover != _blockingCover.end()) _blockingCover.erase(cover);
    if (::WalkableSlotFinder* finder = WalkableSlotFinder.Get()) finder->ReturnWalkablePosition(cell);
  }
}

void GridManager::ResetFurniture() {
  // The handles are gathered first so that no area's FurnitureList is being walked while its
  // furniture is disabled.
  std::vector<engine::Handle<Furniture>> all;
  for (const auto& area : PlacementAreaList)
    if (PlacementArea* a = area.Get()) all.insert(all.end(), a->FurnitureList.begin(), a->FurnitureList.end());
  for (const auto& handle : all) {
    Furniture* furniture = handle.Get();
    if (!furniture || !furniture->ClientData) continue;
    Vacant(*furniture->ClientData);
    furniture->DisableOnly();
  }
  HideGrid();
}

void GridManager::ShowGrid() {
  HousingManager& housing = Managers::Housing();
  if (!housing.IsHousing) return;
  HideGrid();
  // The areas append to these lists, so without clearing them each call would add the same cells
  // again and keep candidates from the previous filter.
  FloorSlotList.clear();
  FlatCenterSlotList.clear();
  LeftWallSlotList.clear();
  RightWallSlotList.clear();
  switch (housing.CurFilterType) {
    case FilterType::ALL:
      ShowFloorGrid();
      ShowWallGrid();
      break;
    case FilterType::Wall: ShowWallGrid(); break;
    case FilterType::Rug:
    case FilterType::CommonFurniture: ShowFloorGrid(); break;
    case FilterType::Flat: ShowFlatGrid(); break;
    // Wallpaper needs no cells, so nothing is drawn and all four lists stay empty.
    case FilterType::WallPaper: break;
  }
}

void GridManager::ShowFloorGrid() {
  const auto areas = FloorAreaList;
  for (const auto& h : areas)
    if (FloorArea* a = h.Get()) {
      a->SetIsActivated(true);
      a->ShowEmptySlots();
    }
  // A second pass, so that filled cells are drawn after the empty cells of every floor; in a
  // single pass a later area could paint empty tiles over a piece reaching into it.
  for (const auto& h : areas)
    if (FloorArea* a = h.Get()) a->ShowPlacedSlots();
}

void GridManager::ShowWallGrid() {
  const auto areas = WallAreaList;
  for (const auto& h : areas) {
    WallArea* a = h.Get();
    if (!a || !a->IsPurchased()) continue;
    a->SetIsActivated(true);
    a->ShowEmptySlots();
    a->ShowPlacedSlots();
  }
}

void GridManager::ShowFlatGrid() {
  const auto areas = FloorAreaList;
  for (const auto& h : areas)
    if (FloorArea* a = h.Get()) {
      a->SetIsActivated(true);
      a->ShowFlatGrid();
    }
  // The areas have just drawn all their centres, taken or not, so the cells of placed flats are
  // wiped afterwards.
  for (const IntVector2& centre : _placedFlatList)
    for (const IntVector2& cell : Converter::FlatCenterToVertex(centre)) ClearTilemap(cell, TilemapType::GeneralTilemap);
}

// Only the activation and the drawn tiles go; the slot lists and tables keep their contents.
void GridManager::HideGrid() {
  for (const auto& h : FloorAreaList)
    if (FloorArea* a = h.Get()) a->SetIsActivated(false);
  for (const auto& h : WallAreaList)
    if (WallArea* a = h.Get()) a->SetIsActivated(false);
  if (GridController* controller = Controller.Get()) controller->ClearTilemap();
}

void GridManager::SetPlacementableTilemap(IntVector2 drawPos, TilebaseType tilebase) {
  if (GridController* controller = Controller.Get()) controller->SetPlacementableTilemap(drawPos, tilebase);
}

void GridManager::SetFlatTilemap(IntVector2 drawPos, const std::string& tilebase, HousingLocation place) {
  if (GridController* controller = Controller.Get()) controller->SetFlatTilemap(drawPos, tilebase, place);
}

void GridManager::ClearTilemap(IntVector2 clearPos, TilemapType tilemapType) {
  if (GridController* controller = Controller.Get()) controller->ClearTilebase(clearPos, tilemapType);
}

void GridManager::ShowExpandArea() {
  if (GridController* controller = Controller.Get()) controller->ShowExpandableArea();
}

void GridManager::HideExpandableArea() {
  if (GridController* controller = Controller.Get()) controller->HideExpandableArea();
}

int GridManager::AreaPrice() const {
  if (Managers::Tutorial().IsTutorial) return 0;
  const Json_Client_Player* player = Managers::Data().PlayerData();
  // The price is 0 until two expansions are made, then grows by 50 with each: 100 at a count of 2,
  // 150 at 3.
  if (!player || player->MainExpansionCount < 2) return 0;
  return player->MainExpansionCount * 50;
}

// The blocking counts go together with the tables so that none carries over to new areas. With no
// keys left, CommonFits reports Overlap for any footprint with cells, unless a guide is active,
// until areas add their keys again through SetGrid.
void GridManager::Clear() {
  _placedFlatList.clear();
  _blockingCover.clear();
  PlacementAreaList.clear();
  FloorAreaList.clear();
  WallAreaList.clear();
  FlatSlotDict.clear();
  LugSlotDict.clear();
  NormallySlotDict.clear();
  WallSlotDict.clear();
  FloorSlotList.clear();
}
