#pragma once
// The kinds the placement grid speaks in: area types (the names of the areas' scene objects),
// housing locations, the area tag under the pointer, placement layers, fit-test verdicts, the
// housing list filter, and the overlay tile and tilemap kinds.
#include <optional>
#include <string>
#include <string_view>

// Floor_01 .. Floor_04 = 0..3, LeftWall_01 .. 04 = 4..7, RightWall_01 .. 04 = 8..11,
// OutDoor_01 .. OutDoor_36 = 12..47.
enum class PlacementAreaType : int {
  Floor_01 = 0,
  LeftWall_01 = 4,
  RightWall_01 = 8,
  OutDoor_01 = 12,
  OutDoor_36 = 47,
};

// The area type named exactly by name ("Floor_02", "OutDoor_17"), or none.
std::optional<PlacementAreaType> ParsePlacementAreaType(std::string_view name);
// The name of an area type ("" outside 0..47).
std::string PlacementAreaTypeName(int type);

enum class HousingLocation : int { OutDoor = 0, Room_01 = 1, Room_02 = 2, Room_03 = 3, Room_04 = 4 };

enum class AreaTagType : int { None = 0, FloorArea = 1, LeftWallArea = 2, RightWallArea = 3 };

// The layer of a placement record.
enum class SlotLayer : int { AlwaysEmpty = -1, Wall = 0, Rug = 1, Normally = 2 };

enum class GhostRangeState : int { Fitness = 0, Overlap = 1, OutOfBound = 2, NotFound = 3 };

// The housing furniture list's filter.
enum class FilterType : int { ALL = -1, Wall = 0, Rug = 1, CommonFurniture = 2, Flat = 3, WallPaper = 4 };

enum class TilebaseType : int {
  EmptyFloor = 0,
  FilledFloor = 1,
  EmptyLeftWall = 2,
  FilledLeftWall = 3,
  EmptyRightWall = 4,
  FilledRightWall = 5,
};

enum class TilemapType : int { GeneralTilemap = 0, TreeTilemap = 1, FlatTilemap = 2 };
