// Fit tests, searches, occupancy, the land price and the grid display over hand-set tables.
#include "world/GridFixture.h"

#include "engine/core/GameObject.h"
#include "missions/PlacementGuide.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/WalkableSlotFinder.h"

namespace world_test {
namespace {

using Murkhollow::Housing::Converter;

// Stands in for the real search with a plain diagonal run, so the base cells are known in advance:
// slot i lies at (x + 2i, y + i).
class TestFinder : public WalkableSlotFinder {
 public:
  void SetWalkablePosition(IntVector2 areaPos, int slotNum) override {
    for (int i = 0; i < slotNum; ++i) AddBaseCell({areaPos.x + 2 * i, areaPos.y + i});
  }
};

// Here the tables are filled by hand instead of coming from a scene. In the slot dictionaries true
// means free and false means taken; a cell with no entry counts as outside. The slot lists are
// kept apart from them and give the searches their candidates and their order.
class GridFitTest : public WorldTest {
 protected:
  // The grid is cleared after the base set-up, so nothing it left there can join the hand-set
  // cells.
  void SetUp() override {
    WorldTest::SetUp();
    grid().Clear();
  }
  // Makes each cell free both for rugs and for normal furniture, and lists it for display. emplace
  // keeps an existing entry, so a cell already marked as taken stays taken, while the display list
  // would get it a second time.
  void AddFloor(std::initializer_list<IntVector2> cells) {
    for (IntVector2 c : cells) {
      grid().LugSlotDict.emplace(Converter::CellKey(c), true);
      grid().NormallySlotDict.emplace(Converter::CellKey(c), true);
      grid().FloorSlotList.push_back(c);
    }
  }
  // The cell goes into the row itself because Vacant receives only the row and has to find the
  // cells from it, whereas Occupied is also given the cell.
  static std::shared_ptr<Json_Client_PlacementFurniture> Row(std::string name, int layer, IntVector2 at) {
    return PlacementRow(std::move(name), layer, at);
  }
  const std::vector<FitCell> one{{0, 0}};
};

// Layers 1 and 2 have separate tables. With the rug on (0, 1) and (2, 2), a second rug at (2, 2)
// overlaps but a table still fits.
TEST_F(GridFitTest, ARugAndATableShareACell) {
  AddFloor({{0, 1}, {2, 2}, {-2, 2}, {0, 3}});
  auto rug = Row("Rug_01", 1, {0, 1});     // (0, 1), (2, 2)
  auto table = Row("Table_01", 2, {2, 2});  // (2, 2)
  grid().Occupied({0, 1}, *rug);
  EXPECT_EQ(grid().CommonFits({2, 2}, one, 2), GhostRangeState::Fitness);
  EXPECT_EQ(grid().CommonFits({2, 2}, one, 1), GhostRangeState::Overlap);
  grid().Occupied({2, 2}, *table);
  EXPECT_EQ(grid().CommonFits({2, 2}, one, 2), GhostRangeState::Overlap);
  EXPECT_EQ(grid().CommonFits({-2, 2}, one, 2), GhostRangeState::Fitness);
  grid().Vacant(*rug);
  // Both of the rug's cells are free again, (0, 1) and (0, 1) + (2, 1) = (2, 2), while the table's
  // hold on (2, 2) in the other layer remains.
  EXPECT_EQ(grid().CommonFits({0, 1}, {{0, 0}, {2, 1}}, 1), GhostRangeState::Fitness);
  EXPECT_EQ(grid().CommonFits({2, 2}, one, 2), GhostRangeState::Overlap);
}

TEST_F(GridFitTest, CommonFitsVerdicts) {
  AddFloor({{0, 1}, {2, 2}});
  // With no cells to test, nothing can fail, so even a position far outside fits.
  EXPECT_EQ(grid().CommonFits({40, 41}, {}, 2), GhostRangeState::Fitness);   // empty footprint
  EXPECT_EQ(grid().CommonFits({40, 41}, one, 2), GhostRangeState::Overlap);  // outside every area
  EXPECT_EQ(grid().CommonFits({0, 1}, {{0, 0}, {2, 1}}, 2), GhostRangeState::Fitness);
  // The second cell is (0, 1) + (-2, 1) = (-2, 2), which was never added; a free first cell does
  // not make up for it.
  EXPECT_EQ(grid().CommonFits({0, 1}, {{0, 0}, {-2, 1}}, 2), GhostRangeState::Overlap);
  EXPECT_EQ(grid().CommonFits({0, 1}, one, 7), GhostRangeState::Overlap);  // no table for the layer
  EXPECT_EQ(grid().GetSlotDictionary(3), nullptr);
  // Compared by address: the caller gets the grid's own table, not a copy.
  EXPECT_EQ(grid().GetSlotDictionary(-1), &grid().FlatSlotDict);

  // An active guide decides alone, even over taken cells; an inactive one is not asked.
  grid().NormallySlotDict["X:0Y:1"] = false;
  auto* guide = engine::GameObject::Create("Guide")->AddComponent<PlacementGuide>();
  // Adding the component is enough to register the guide with the grid, and CommonFits finds it
  // there.
  ASSERT_EQ(grid().Guide.Get(), guide);
  guide->SetGrid({{0, 1}});
  guide->IsActivated = false;
  EXPECT_EQ(grid().CommonFits({0, 1}, one, 2), GhostRangeState::Overlap);
  guide->IsActivated = true;
  EXPECT_EQ(grid().CommonFits({0, 1}, one, 2), GhostRangeState::Fitness);
  // The cell is free in the table but not in the guide's set. The verdict is then OutOfBound, not
  // Overlap, so callers can tell the two refusals apart.
  EXPECT_EQ(grid().CommonFits({2, 2}, one, 2), GhostRangeState::OutOfBound);
  EXPECT_EQ(grid().CommonFits({40, 41}, one, 2), GhostRangeState::OutOfBound);
}

// When two candidates are equally far, the order of the slot list decides. The lists here run
// right to left for the floor and left to right for the wall, so a fixed preference for one side
// would fail.
TEST_F(GridFitTest, SearchesKeepDisplayOrderOnEqualDistances) {
  // (2, 0) and (-2, 0) are both 2 from (0, 0); the one added first wins.
  AddFloor({{2, 0}, {-2, 0}});
  IntVector2 found;
  EXPECT_EQ(grid().FindCommonFits({0, 0}, one, 2, found), GhostRangeState::Fitness);
  EXPECT_EQ(found, (IntVector2{2, 0}));
  auto table = Row("Table_01", 2, {0, 0});
  EXPECT_EQ(grid().GetNearestFits({0, 0}, *table), (IntVector2{2, 0}));

  grid().LeftWallSlotList = {{-2, 5}, {2, 5}};
  grid().WallSlotDict = {{"X:-2Y:5", true}, {"X:2Y:5", true}};
  // With true as the last argument, the search runs over the left wall's list.
  EXPECT_EQ(grid().FindWallFits({0, 5}, one, 0, found, true), GhostRangeState::Fitness);
  EXPECT_EQ(found, (IntVector2{-2, 5}));

  grid().FlatCenterSlotList = {{4, 0}, {-4, 0}};
  grid().FlatSlotDict = {{"X:4Y:0", true}};
  IntVector2 centre;
  EXPECT_EQ(grid().FlatFits({0, 0}, centre), GhostRangeState::Fitness);
  EXPECT_EQ(centre, (IntVector2{4, 0}));
  // A centre the mask left out of the flat table is taken.
  EXPECT_EQ(grid().FlatFits({-3, 0}, centre), GhostRangeState::Overlap);
  EXPECT_EQ(centre, (IntVector2{-4, 0}));
}

// On failure the output cell is still written: it receives the asked cell, so a caller must look
// at the verdict, not at the cell.
TEST_F(GridFitTest, SearchesThatFindNothing) {
  AddFloor({{0, 1}, {2, 2}});
  grid().NormallySlotDict["X:0Y:1"] = false;
  grid().NormallySlotDict["X:2Y:2"] = false;
  // Starts at a value that no search here can give, so an output left untouched would show.
  IntVector2 found{9, 9};
  EXPECT_EQ(grid().FindCommonFits({4, 5}, one, 2, found), GhostRangeState::NotFound);
  EXPECT_EQ(found, (IntVector2{4, 5}));
  // No wall slots are set at all here, and the outcome is the same as for a floor whose cells are
  // all taken.
  EXPECT_EQ(grid().FindWallFits({4, 5}, one, 0, found, false), GhostRangeState::NotFound);
  EXPECT_EQ(found, (IntVector2{4, 5}));

  // No flat centre displayed: Overlap, the centre stays at the asked cell.
  IntVector2 centre{9, 9};
  EXPECT_EQ(grid().FlatFits({4, 5}, centre), GhostRangeState::Overlap);
  EXPECT_EQ(centre, (IntVector2{4, 5}));

  // The nearest spot ignores occupancy; the fit test that follows does not.
  auto rug = Row("Rug_01", 2, {0, 0});  // (0, 0), (2, 1) on the floor layer
  grid().FloorSlotList = {{2, 2}, {0, 1}};
  // (0, 1) is nearer than (2, 2) and wins although it comes second in the list and is marked as
  // taken.
  EXPECT_EQ(grid().GetNearestFits({0, 0}, *rug), (IntVector2{0, 1}));
  EXPECT_EQ(grid().CommonFits({0, 1}, rug->GetFits(false), 2), GhostRangeState::Overlap);
  grid().FloorSlotList.clear();
  EXPECT_EQ(grid().GetNearestFits({0, 0}, *rug), IntVector2::zero());
}

// Painting the same tile twice must list its centre once. A duplicate would survive the single
// Vacant below and leave the centre listed.
TEST_F(GridFitTest, PaintingAndErasingAFloorTileLeavesItsCentreFree) {
  grid().FlatSlotDict["X:0Y:0"] = true;
  auto tile = Row("Tile_Wood", -1, {0, 0});
  grid().Occupied({0, 0}, *tile);
  grid().Occupied({0, 0}, *tile);
  EXPECT_EQ(grid().PlacedFlatList(), (std::vector<IntVector2>{{0, 0}}));
  EXPECT_FALSE(grid().FlatSlotDict.at("X:0Y:0"));
  // A floor tile takes only its centre.
  EXPECT_TRUE(grid().NormallySlotDict.empty());
  grid().Vacant(*tile);
  EXPECT_TRUE(grid().PlacedFlatList().empty());
  EXPECT_TRUE(grid().FlatSlotDict.at("X:0Y:0"));
}

// A freed cell becomes walkable again only if the finder built it, no marker stands on it and no
// other blocking furniture covers it. The steps below break these conditions one at a time.
TEST_F(GridFitTest, VacantReturnsFreedBlockingCellsOnlyWhereTheFinderBuiltThem) {
  auto* finder = engine::GameObject::Create("Finder")->AddComponent<TestFinder>();
  // The finder registers itself with the grid, which is how Occupied and Vacant reach it.
  ASSERT_EQ(grid().WalkableSlotFinder.Get(), finder);
  finder->SetWalkablePosition({0, 0}, 4);  // (0, 0) (2, 1) (4, 2) (6, 3)
  finder->_notWalkableSlotList = {{4, 2}};
  // (4, 2) remains one of the built cells but is marked as not walkable, which is the case that
  // Vacant has to respect later.
  finder->RemoveWalkablePosition({4, 2});

  // Landmark_ClockTower blocks walking ("L"); Rug_01 does not ("none").
  auto tower = Row("Landmark_ClockTower", 2, {2, 1});  // (2, 1), (4, 2)
  auto tower2 = Row("Landmark_ClockTower", 1, {0, 0});  // (0, 0), (2, 1): a blocking rug-layer row
  auto rug = Row("Rug_01", 1, {6, 3});                  // (6, 3), (8, 4)
  grid().Occupied({2, 1}, *tower);
  grid().Occupied({0, 0}, *tower2);
  grid().Occupied({6, 3}, *rug);
  // The towers took (2, 1) and (0, 0), and (4, 2) was already out. (6, 3) stays, as the rug on it
  // does not block.
  EXPECT_EQ(finder->WalkableSlotList(), (std::vector<IntVector2>{{6, 3}}));

  grid().Vacant(*tower);
  // (2, 1) is still under the other tower; (4, 2) has a marker.
  EXPECT_EQ(finder->WalkableSlotList(), (std::vector<IntVector2>{{6, 3}}));
  grid().Vacant(*tower2);
  // Returned cells are appended in footprint order behind the one that never left, so the list is
  // not sorted again.
  EXPECT_EQ(finder->WalkableSlotList(), (std::vector<IntVector2>{{6, 3}, {0, 0}, {2, 1}}));
  // A freed cell the finder never built stays out: (8, 4) of the rug was never walkable.
  auto far = Row("Landmark_ClockTower", 2, {8, 4});
  grid().Occupied({8, 4}, *far);
  grid().Vacant(*far);
  EXPECT_EQ(finder->WalkableSlotList(), (std::vector<IntVector2>{{6, 3}, {0, 0}, {2, 1}}));
  // Wall furniture never gives cells back.
  auto clock = Row("Landmark_ClockTower", 0, {6, 3});
  grid().Occupied({6, 3}, *clock);
  grid().Vacant(*clock);
  // Placing the wall row took (6, 3) out of the list, and removing it did not bring the cell back,
  // so one entry fewer remains.
  EXPECT_EQ(finder->WalkableSlotList(), (std::vector<IntVector2>{{0, 0}, {2, 1}}));
}

// The listed prices from a count of two on are 50 times the count: 2 gives 100 and 5 gives 250.
// Counts 0 and 1 cost nothing, and a tutorial makes the price zero whatever the count.
TEST_F(GridFitTest, AreaPrice) {
  struct Case {
    int count;
    bool tutorial;
    int price;
  };
  const Case cases[] = {{0, false, 0}, {1, false, 0}, {2, false, 100}, {5, false, 250}, {5, true, 0}, {2, true, 0}};
  for (const Case& c : cases) {
    player().MainExpansionCount = c.count;
    tutorial().IsTutorial = c.tutorial;
    EXPECT_EQ(grid().AreaPrice(), c.price) << c.count << (c.tutorial ? " in a tutorial" : "");
  }
}

// Outside housing mode the call leaves the displayed slots alone. Inside it they are replaced, and
// the wallpaper filter leaves no floor cells and no flat centres.
TEST_F(GridFitTest, ShowGridOnlyInHousingMode) {
  AddFloor({{0, 1}});
  grid().FlatCenterSlotList = {{4, 0}};
  housing().IsHousing = false;
  grid().ShowGrid();
  EXPECT_EQ(grid().FloorSlotList.size(), 1u);
  EXPECT_EQ(grid().FlatCenterSlotList.size(), 1u);
  housing().IsHousing = true;
  housing().CurFilterType = FilterType::WallPaper;
  grid().ShowGrid();
  EXPECT_TRUE(grid().FloorSlotList.empty());
  EXPECT_TRUE(grid().FlatCenterSlotList.empty());
}

}  // namespace
}  // namespace world_test
