#pragma once
// The placement grid of the loaded scene (town, player's house or resident's house): the areas that
// registered themselves, one slot table per placement layer (cell key "X:{0}Y:{1}" -> true when
// free; an absent key is no placeable cell), the cells of the current grid display, the links to
// the scene's grid components, the fit tests of housing mode, occupancy, the overlay and the price
// of the next town land. One object for the run (Managers::Grid()); Clear empties it at every
// scene load.
//
// The display lists keep the order in which the areas add their cells; every search breaks ties of
// distance by that order.
//
// Walkable cells: Occupied takes a blocking footprint's cells out of the walkable list. Vacant puts
// a freed blocking floor footprint's cells back, except cells a not-walkable marker blocks, cells
// another blocking footprint still covers, and cells outside what the scene's finder built its
// list from (another room of the house, walls).
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "housing/FitSizeData.h"
#include "world/grid/GridTypes.h"
#include "world/grid/IntVector2.h"

struct Json_Client_PlacementFurniture;
class PlacementArea;
class FloorArea;
class WallArea;
class GridController;
class WalkableSlotFinder;
class PlacementGuide;

class GridManager {
 public:
  using SlotDictionary = std::unordered_map<std::string, bool>;

  GridManager();

  // ---- areas, in enabling order
  std::vector<engine::Handle<PlacementArea>> PlacementAreaList;
  std::vector<engine::Handle<FloorArea>> FloorAreaList;
  std::vector<engine::Handle<WallArea>> WallAreaList;

  // ---- slot tables (flat centres, rug cells, furniture cells, wall cells)
  SlotDictionary FlatSlotDict;
  SlotDictionary LugSlotDict;
  SlotDictionary NormallySlotDict;
  SlotDictionary WallSlotDict;

  // ---- the current grid display
  std::vector<IntVector2> FloorSlotList;
  std::vector<IntVector2> FlatCenterSlotList;
  std::vector<IntVector2> LeftWallSlotList;
  std::vector<IntVector2> RightWallSlotList;

  // ---- links, set by the scene's components when they are created
  engine::Handle<GridController> Controller;
  engine::Handle<::WalkableSlotFinder> WalkableSlotFinder;
  // The town's land-clearing timer; running lands call its operation "Init" (bool isStart).
  engine::Handle<engine::Component> AreaUpdater;
  engine::Handle<FloorArea> SelectedArea;
  engine::Handle<PlacementGuide> Guide;

  // ---- fit tests
  // The table of a layer (-1 flats, 0 walls, 1 rugs, 2 furniture); null for any other value.
  SlotDictionary* GetSlotDictionary(int layer);
  // A placement guide that is active decides alone; else every footprint cell must be present and
  // free in the layer's table (an empty footprint fits).
  GhostRangeState CommonFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize, int layer);
  // The displayed flat centre nearest to gridPos (centerPos) and whether it is free. With no centre
  // displayed: Overlap, centerPos = gridPos.
  GhostRangeState FlatFits(IntVector2 gridPos, IntVector2& centerPos);
  // The displayed floor cell nearest to gridPos where the footprint fits; NotFound keeps findPos at
  // gridPos.
  GhostRangeState FindCommonFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize, int layer,
                                 IntVector2& findPos);
  // The same over the displayed left-wall cells (isFlip) or right-wall cells.
  GhostRangeState FindWallFits(IntVector2 gridPos, const std::vector<FitCell>& fitSize, int layer,
                               IntVector2& findPos, bool isFlip);
  // The displayed cell nearest to curPos at which the record's whole footprint lies on displayed
  // cells (occupancy is not looked at); zero when none.
  IntVector2 GetNearestFits(engine::Vector2 curPos, Json_Client_PlacementFurniture& data);
  // The candidate cells of a record (wall cells by its flip, else floor cells) by distance.
  std::vector<IntVector2> GetSortedSlotList(engine::Vector2 curPos, const Json_Client_PlacementFurniture& data) const;
  static bool IsFit(IntVector2 pos, const std::vector<FitCell>& size, const std::vector<IntVector2>& slotList);

  // ---- occupancy
  // Marks a record's footprint taken at gridPos (a floor tile: its flat centre).
  void Occupied(IntVector2 gridPos, Json_Client_PlacementFurniture& furniture);
  // Marks a record's footprint free at its saved cell (a floor tile: erases its painted tile).
  void Vacant(Json_Client_PlacementFurniture& furniture);
  // Frees and hides every placed furniture of the scene, then hides the grid.
  void ResetFurniture();

  // ---- display (only in housing mode)
  void ShowGrid();
  void HideGrid();
  void ShowFloorGrid();
  void ShowWallGrid();
  void ShowFlatGrid();
  // Forwarded to the grid controller.
  void SetPlacementableTilemap(IntVector2 drawPos, TilebaseType tilebase);
  void SetFlatTilemap(IntVector2 drawPos, const std::string& tilebase, HousingLocation place);
  void ClearTilemap(IntVector2 clearPos, TilemapType tilemapType);
  void ShowExpandArea();
  void HideExpandableArea();

  // The diamonds the next town land costs: 0 during a tutorial or below two expansions, else
  // MainExpansionCount x 50.
  int AreaPrice() const;

  // The flat centres of the painted floor tiles.
  const std::vector<IntVector2>& PlacedFlatList() const { return _placedFlatList; }

  // Empties the scene's grid at a scene load.
  void Clear();

 private:
  GhostRangeState FindFits(const std::vector<IntVector2>& slots, IntVector2 gridPos, const std::vector<FitCell>& fitSize,
                           int layer, IntVector2& findPos);
  std::vector<IntVector2> _placedFlatList;
  // How many blocking floor footprints cover each cell.
  std::unordered_map<IntVector2, int> _blockingCover;
};
