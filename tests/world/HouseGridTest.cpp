// The player's house and a resident's house: walls, room sorting bands, painted floors, the
// per-room walkable rebuild; and saved furniture taking its cells in the town.
#include "world/GridFixture.h"

#include <algorithm>

#include "core/ObserverManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/tilemap/Tilemap.h"
#include "housing/furniture/Furniture.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/FloorArea.h"
#include "world/grid/PlacementGhost.h"
#include "world/grid/PlacementRange.h"
#include "world/grid/PlayerHouseGridController.h"
#include "world/grid/ResidentHouseWalkableSlotFinder.h"
#include "world/grid/WallArea.h"
#include "world/grid/WalkableSlotFinder.h"

namespace world_test {
namespace {

using Murkhollow::Housing::Converter;

// Puts the row's index first, so a list of rows reads in saved order; the flag in front of it
// stays false for each row built here.
std::shared_ptr<Json_Client_PlacementFurniture> Row(int index, std::string name, int layer, IntVector2 at, int area) {
  return PlacementRow(std::move(name), layer, at, area, false, index);
}

class HouseGridTest : public WorldTest {
 protected:
  // The scene has to be loaded first: the map is looked up by its path under "Tilemaps/" on each
  // call and the result is dereferenced directly, so a misspelt name stops the test instead of
  // returning null.
  engine::Tilemap* Tilemap(const std::string& name) {
    return engine::GameObject::FindGlobal("Tilemaps/" + name)->GetComponent<engine::Tilemap>();
  }
  // The event carries no argument, so listeners can learn the room only from the housing state.
  // The location therefore has to be written before the event is raised; the other way round they
  // would act on the previous room.
  void Focus(HousingLocation room) {
    housing().CurHousingLocation = room;
    ObserverManager::Raise(Managers::Observer().eApartFloorFocus);
  }
};

// Checks which areas exist once the scene is up, then drives the wall overlay through a full show
// and hide. The player owns one floor here, and that floor brings in its two walls; no wall is set
// up by the test itself.
TEST_F(HouseGridTest, TheBoughtFloorStartsItsWalls) {
  LoadWorldScene("PlayerHouse");
  ASSERT_EQ(grid().FloorAreaList.size(), 1u);
  EXPECT_EQ(grid().FloorAreaList[0]->gameObject()->name(), "Floor_01");
  ASSERT_EQ(grid().WallAreaList.size(), 2u);
  WallArea* left = grid().WallAreaList[0].Get();
  WallArea* right = grid().WallAreaList[1].Get();
  EXPECT_EQ(left->gameObject()->name(), "LeftWall_01");
  EXPECT_TRUE(left->IsPurchased());
  // LeftWall_01 at (-6, 14), 3 along and 2 up, flipped: steps of (+2, +1), rows 2 apart.
  EXPECT_EQ(left->CommonSlotList(), (std::vector<IntVector2>{{-6, 14}, {-4, 15}, {-2, 16}, {-6, 12}, {-4, 13}, {-2, 14}}));
  // The right wall is the left one with x negated: it starts at (6, 14) and steps by (-2, +1),
  // again with the second row 2 lower. The order of the cells counts too, since vectors are
  // compared element by element.
  EXPECT_EQ(right->CommonSlotList(), (std::vector<IntVector2>{{6, 14}, {4, 15}, {2, 16}, {6, 12}, {4, 13}, {2, 14}}));
  // Two walls of 3 x 2 cells give 12 entries only if no cell of one wall shares a key with the
  // other.
  EXPECT_EQ(grid().WallSlotDict.size(), 12u);
  // Areas in enabling order: the floor, then its walls.
  ASSERT_EQ(grid().PlacementAreaList.size(), 3u);
  EXPECT_EQ(grid().PlacementAreaList[0]->gameObject()->name(), "Floor_01");

  // ShowGrid takes no arguments, so the mode and the filter have to be in place before the call.
  housing().IsHousing = true;
  housing().CurFilterType = FilterType::Wall;
  grid().ShowGrid();
  EXPECT_EQ(grid().LeftWallSlotList, left->CommonSlotList());
  EXPECT_EQ(grid().RightWallSlotList, right->CommonSlotList());
  EXPECT_EQ(Tilemap("Tilemap_LeftWall")->tileCount(), 6u);
  EXPECT_EQ(Tilemap("Tilemap_LeftWall")->GetTile({-4, 15, 0})->name, "Grid_EmptyLeftWall");
  // The Wall filter collects wall cells only; a floor list left over from another filter would
  // show up here.
  EXPECT_TRUE(grid().FloorSlotList.empty());
  EXPECT_TRUE(left->IsActivated());
  grid().HideGrid();
  EXPECT_FALSE(left->IsActivated());
  EXPECT_EQ(Tilemap("Tilemap_LeftWall")->tileCount(), 0u);
}

// Focusing a room moves the ghost, the range and the overlay maps to that room's drawing orders.
// In room 3 the ghost (16) draws over the range (15), and both draw over the overlays (13), so the
// placement preview is never hidden by the grid tiles.
TEST_F(HouseGridTest, EachRoomHasItsSortingBand) {
  LoadWorldScene("PlayerHouse");
  Focus(HousingLocation::Room_03);
  // Fetches the sorting group anew on each call, so a value read after a Focus is the current one.
  // Any name other than "ghost" selects the range.
  auto order = [&](const char* which) {
    engine::GameObject* go = std::string_view(which) == "ghost" ? housing().Ghost->gameObject() : housing().Range->gameObject();
    return go->GetComponent<engine::SortingGroup>()->sortingOrder;
  };
  ASSERT_TRUE(housing().Ghost && housing().Range);
  EXPECT_EQ(order("ghost"), 16);
  EXPECT_EQ(order("range"), 15);
  // The three overlays share one order, so floor and wall markers of a room lie in the same band.
  for (const char* overlay : {"Tilemaps/Tilemap_General", "Tilemaps/Tilemap_LeftWall", "Tilemaps/Tilemap_RightWall"})
    EXPECT_EQ(engine::GameObject::FindGlobal(overlay)->GetComponent<engine::TilemapRenderer>()->sortingOrder, 13) << overlay;
  Focus(HousingLocation::Room_01);
  EXPECT_EQ(order("range"), -1);
  // Outdoors the offset between the two disappears: both sit at order 0, unlike in a room, where
  // the range is one below the ghost.
  Focus(HousingLocation::OutDoor);
  EXPECT_EQ(order("ghost"), 0);
  EXPECT_EQ(order("range"), 0);
}

TEST_F(HouseGridTest, ClearTilemapKeepsPaintedFloors) {
  LoadWorldScene("PlayerHouse");
  grid().SetFlatTilemap({0, 11}, "Tile_Wood", HousingLocation::Room_01);
  grid().SetFlatTilemap({0, 31}, "Tile_Wood", HousingLocation::OutDoor);  // no room: nothing
  // One marker goes on each overlay map: the tile type decides the map, floor types going to the
  // general one and wall types to the map of their side. The three zero counts below thus have
  // something to remove.
  grid().SetPlacementableTilemap({2, 11}, TilebaseType::FilledFloor);
  grid().SetPlacementableTilemap({-6, 14}, TilebaseType::EmptyLeftWall);
  grid().SetPlacementableTilemap({6, 14}, TilebaseType::FilledRightWall);
  grid().Controller->ClearTilemap();
  EXPECT_EQ(Tilemap("Tilemap_General")->tileCount(), 0u);
  EXPECT_EQ(Tilemap("Tilemap_LeftWall")->tileCount(), 0u);
  EXPECT_EQ(Tilemap("Tilemap_RightWall")->tileCount(), 0u);
  // Only the room 1 paint at (0, 11) may be left. The count is asserted because the next line
  // reads the tile's name through the pointer GetTile returns.
  ASSERT_EQ(Tilemap("Tilemap_Floor_01")->tileCount(), 1u);
  EXPECT_EQ(Tilemap("Tilemap_Floor_01")->GetTile({0, 11, 0})->name, "Tile_Wood");
  // Erasing a painted tile works on the current room.
  housing().CurHousingLocation = HousingLocation::Room_01;
  grid().ClearTilemap({0, 11}, TilemapType::FlatTilemap);
  EXPECT_EQ(Tilemap("Tilemap_Floor_01")->tileCount(), 0u);
}

// The two footprints overlap at (-2, 10): the table takes 4 cells, the rug 2, and one is shared.
// The walkable list must lose exactly the table's 4, so a rug neither blocks its own cell nor
// keeps the shared one open. In the town test below the same Table_03 leaves its cells walkable,
// so the rule differs by place.
TEST_F(HouseGridTest, TheRoomRebuildLeavesRugsWalkableAndRemovesTables) {
  // Floor_01 at (0, 10): Table_03 at (0, 9) covers (0, 9) (2, 10) (-2, 10) (0, 11); Rug_01 at
  // (-4, 9) covers (-4, 9) (-2, 10).
  data().Client_PlacementFurnitureList = {Row(1, "Table_03", 2, {0, 9}, 0), Row(2, "Rug_01", 1, {-4, 9}, 0)};
  LoadWorldScene("PlayerHouse");
  FloorArea* floor = grid().FloorAreaList[0].Get();
  // LoadFurniture takes no arguments and reads the saved rows, which is why they are assigned
  // before it runs.
  floor->LoadFurniture();
  ASSERT_EQ(floor->FurnitureList.size(), 2u);
  // Registered furniture sorts under its room's group (order 0 for room 1): Layer - 2.
  EXPECT_EQ(floor->FurnitureList[0]->GetLayer(), 0);
  EXPECT_EQ(floor->FurnitureList[0]->gameObject()->parent()->name(), "FurnitureGroup_01");

  // Focusing the room makes the finder rebuild its list, so this comes after the furniture is
  // registered; a rebuild before that would know nothing of the table.
  Focus(HousingLocation::Room_01);
  const auto& walkable = grid().WalkableSlotFinder->WalkableSlotList();
  // Starting from the floor's own cells keeps their order, and erasing leaves the rest in
  // sequence, so the comparison also pins the order of the rebuilt list. Each cell erased must be
  // present: std::find would otherwise return end(), which erase does not accept.
  std::vector<IntVector2> expected = floor->CommonSlotList();
  for (IntVector2 c : {IntVector2{0, 9}, IntVector2{2, 10}, IntVector2{-2, 10}, IntVector2{0, 11}})
    expected.erase(std::find(expected.begin(), expected.end(), c));
  EXPECT_EQ(walkable, expected);
  EXPECT_NE(std::find(walkable.begin(), walkable.end(), IntVector2{-4, 9}), walkable.end());

  // Another room's list is its own floor's (room 2 is not bought: empty).
  Focus(HousingLocation::Room_02);
  EXPECT_TRUE(grid().WalkableSlotFinder->WalkableSlotList().empty());
}

TEST_F(HouseGridTest, AResidentsHouseIsADiamondAroundTheOrigin) {
  LoadWorldScene("ResidentHouse");
  // A static_cast keeps null as null, so the assertion catches a scene without a finder. It does
  // not check the type, so the scene has to supply this kind.
  auto* finder = static_cast<ResidentHouseWalkableSlotFinder*>(grid().WalkableSlotFinder.Get());
  ASSERT_NE(finder, nullptr);
  std::vector<IntVector2> expected;
  // With x = -4 + 2(r + j) and y = j - r, row 0 is (-4, 0) (-2, 1) (0, 2), row 1 is (-2, -1) (0,
  // 0) (2, 1) and row 2 is (0, -2) (2, -1) (4, 0). The middle cell is the origin.
  for (int r = 0; r < 3; ++r)
    for (int j = 0; j < 3; ++j) expected.emplace_back(2 - 6 + 2 * (r + j), j - r);
  EXPECT_EQ(finder->WalkableSlotList(), expected);
  finder->RemoveWalkablePosition("Rug_01", {-2.7f, 1.2f}, true);  // (-2, 1) and (-4, 2)
  // The position snaps to the cell (-2, 1). The rug's other cell, (-4, 2), is not among the nine,
  // so only one entry goes and the cell outside is passed over.
  expected.erase(std::find(expected.begin(), expected.end(), IntVector2{-2, 1}));
  EXPECT_EQ(finder->WalkableSlotList(), expected);
  // (0, 0) and (2, 1) are equally near (1, 0.5): the earlier listed wins.
  EXPECT_EQ(finder->GetNearestPosition({1, 0.5f}), (engine::Vector2{0, 0}));
  // Moving the point by 0.1 breaks the tie: the squared distance to (2, 1) is 0.81 + 0.25 = 1.06,
  // against 1.21 + 0.25 = 1.46 to (0, 0).
  EXPECT_EQ(finder->GetNearestPosition({1.1f, 0.5f}), (engine::Vector2{2, 1}));
}

TEST_F(HouseGridTest, SavedTownRowsTakeTheirCells) {
  data().Client_PlacementFurnitureList = {
      Row(1, "Table_03", 2, {0, 0}, 12),             // (0, 0) (2, 1) (-2, 1) (0, 2)
      Row(2, "Landmark_ClockTower", 2, {2, -1}, 12),  // blocks walking: (2, -1) (4, 0)
      Row(3, "Rug_01", 1, {-4, 2}, 12),               // (-4, 2) (-2, 3)
      Row(4, "Tile_Wood", -1, {0, 3}, 12),            // a painted floor at the flat centre (0, 3)
      Row(5, "Sofa_01", 2, {-2, -1}, 9999),           // no area
      Row(6, "Nothing_01", 2, {4, 2}, 12),            // no footprint
  };
  LoadWorldScene("Main");
  FloorArea* land = grid().FloorAreaList[0].Get();
  // Held as a copy, and taken after the scene is up but before the furniture is loaded, so it
  // stays the untouched list for the comparisons below.
  const std::vector<IntVector2> before = grid().WalkableSlotFinder->WalkableSlotList();
  land->LoadFurniture();

  // Six rows give three pieces: the table, the landmark and the rug. The painted floor goes to the
  // flat layer instead, and the last two rows are dropped without stopping the load.
  EXPECT_EQ(land->FurnitureList.size(), 3u);
  EXPECT_TRUE(LogContains("not found data : Nothing_01"));
  // False means taken. The six keys are the table's four cells and the landmark's two.
  for (const char* key : {"X:0Y:0", "X:2Y:1", "X:-2Y:1", "X:0Y:2", "X:2Y:-1", "X:4Y:0"})
    EXPECT_FALSE(grid().NormallySlotDict.at(key)) << key;
  EXPECT_TRUE(grid().LugSlotDict.at("X:0Y:0"));  // furniture leaves the rug layer alone
  EXPECT_FALSE(grid().LugSlotDict.at("X:-4Y:2"));
  EXPECT_TRUE(grid().NormallySlotDict.at("X:-2Y:-1"));  // the row without an area
  EXPECT_TRUE(grid().NormallySlotDict.at("X:4Y:2"));    // the row without a footprint
  EXPECT_FALSE(grid().FlatSlotDict.at("X:0Y:3"));
  EXPECT_EQ(grid().PlacedFlatList(), (std::vector<IntVector2>{{0, 3}}));
  auto* outdoor = engine::GameObject::FindGlobal("Tilemaps/Tilemap_OutDoor")->GetComponent<engine::Tilemap>();
  // Outdoors one painted centre fills four tiles around it, (-2, 3) being one of them for the
  // centre (0, 3); a room's floor map above gets a single tile.
  EXPECT_EQ(outdoor->tileCount(), 4u);
  EXPECT_EQ(outdoor->GetTile({-2, 3, 0})->name, "Tile_Wood");

  // Only the blocking landmark left the walkable list; "none" furniture stays walkable.
  std::vector<IntVector2> expected = before;
  for (IntVector2 c : {IntVector2{2, -1}, IntVector2{4, 0}}) expected.erase(std::find(expected.begin(), expected.end(), c));
  EXPECT_EQ(grid().WalkableSlotFinder->WalkableSlotList(), expected);

  // In housing mode under ALL the overlay shows free cells empty and furniture cells filled.
  housing().IsHousing = true;
  housing().CurFilterType = FilterType::ALL;
  grid().ShowGrid();
  auto* general = engine::GameObject::FindGlobal("Tilemaps/Tilemap_General")->GetComponent<engine::Tilemap>();
  EXPECT_EQ(grid().FloorSlotList, land->CommonSlotList());
  // (0, 2) is the far cell of the table, so the whole footprint counts as filled and not just the
  // saved position. (-4, 0) is under no furniture.
  EXPECT_EQ(general->GetTile({0, 2, 0})->name, "Grid_FilledFloor");
  EXPECT_EQ(general->GetTile({-4, 0, 0})->name, "Grid_EmptyFloor");
  // The flat pass shows the centres and lets the painted tile show through.
  housing().CurFilterType = FilterType::Flat;
  grid().ShowGrid();
  EXPECT_EQ(grid().FlatCenterSlotList, (std::vector<IntVector2>{{-4, 1}, {0, 3}, {0, -1}, {4, 1}}));
  // (0, 4) belongs to the painted centre (0, 3), so the overlay leaves it bare, although that
  // centre is still listed. (4, 2) belongs to the unpainted centre (4, 1) and gets its marker.
  EXPECT_FALSE(general->HasTile({0, 4, 0}));
  EXPECT_TRUE(general->HasTile({4, 2, 0}));

  // Clearing the town frees and hides every furniture and returns the landmark's cells.
  grid().ResetFurniture();
  EXPECT_TRUE(grid().NormallySlotDict.at("X:0Y:0"));
  EXPECT_TRUE(grid().NormallySlotDict.at("X:4Y:0"));
  EXPECT_TRUE(land->FurnitureList.empty());
  // Compares the size only, so where in the list the landmark's cells come back is left open.
  EXPECT_EQ(grid().WalkableSlotFinder->WalkableSlotList().size(), before.size());
  EXPECT_EQ(general->tileCount(), 0u);
}

}  // namespace
}  // namespace world_test
