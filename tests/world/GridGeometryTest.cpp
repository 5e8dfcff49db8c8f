// Cells and conversions: WorldToGrid, flat centres, area kinds, the block shapes and the number
// helpers.
#include <gtest/gtest.h>

#include "support/GameFixture.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "world/grid/Converter.h"
#include "housing/HousingManager.h"
#include "world/grid/GridArea.h"
#include "world/grid/GridCalculator.h"
#include "world/grid/GridManager.h"
#include "world/grid/GridTypes.h"
#include "core/utils/Mathz.h"
#include "world/grid/MainSceneGridController.h"

namespace {

using Murkhollow::Housing::Converter;
using Murkhollow::Housing::GridCalculator;
using Murkhollow::Mathz::Math;

// The conversions read the registry's grid, so every case runs in a game host.
class GridGeometryTest : public testing_support::GameTest {};

// A cell is valid when x is even and x / 2 + y is odd. In C++ the remainder of a negative number
// is negative, so 2 is added before the second remainder: (-2, -2) gives -3, then -1, then 1, and
// counts as valid.
bool IsValidCell(IntVector2 c) { return c.x % 2 == 0 && ((c.x / 2 + c.y) % 2 + 2) % 2 == 1; }

// (0.5, 0.5) rounds to (0, 0), which has the wrong parity, so y goes up to 1. (3.5, 1.5) rounds to
// (4, 2) and ends at (4, 3) for the same reason. An odd x moves up to the next even number, so -3
// becomes -2.
TEST_F(GridGeometryTest, WorldToGridRoundsHalvesToEvenAndMovesUpToAValidCell) {
  struct Case {
    float x, y;
    IntVector2 cell;
  };
  const Case cases[] = {
      {0.5f, 0.5f, {0, 1}},   {1, 0, {2, 0}},         {2.5f, 0, {2, 0}},    {3.5f, 1.5f, {4, 3}},
      {-1, 0, {0, 1}},        {-3, 0, {-2, 0}},       {-0.5f, -0.5f, {0, 1}}, {-2.5f, -1.5f, {-2, -2}},
      {6, -3, {6, -2}},       {0, 1, {0, 1}},         {4, 1, {4, 1}},       {-4, 2, {-4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    const IntVector2 cell = Converter::WorldToGrid({c.x, c.y, 0});
    EXPECT_EQ(cell, c.cell);
    // Checks the table itself as well: an expected cell entered with the wrong parity would fail
    // here.
    EXPECT_TRUE(IsValidCell(cell));
  }
}

// World positions are taken relative to the controller's transform: (10.5, 20.5) less (10, 20) is
// (0.5, 0.5), which gives the cell (0, 1) as in the test above.
TEST_F(GridGeometryTest, TheGridControllersTransformIsTheFrame) {
  engine::GameObject* frame = engine::GameObject::Create("Grid");
  frame->transform().SetPosition({10, 20, 0});
  frame->AddComponent<MainSceneGridController>();
  ASSERT_NE(Managers::Grid().Controller.Get(), nullptr);
  EXPECT_EQ(Converter::WorldToGrid({10.5f, 20.5f, 0}), (IntVector2{0, 1}));
  EXPECT_EQ(Converter::GridToWorld({2, 1}), (engine::Vector3{12, 21, 0}));
  // The round trip holds because (-6, 4) is a valid cell, -3 + 4 = 1; WorldToGrid would move an
  // invalid one up.
  EXPECT_EQ(Converter::WorldToGrid(Converter::GridToWorld({-6, 4})), (IntVector2{-6, 4}));
}

TEST_F(GridGeometryTest, FlatCentresAreaKindsAndKeys) {
  const auto corners = Converter::FlatCenterToVertex({0, 0});
  // A flat centre has the opposite parity to a cell: (0, 0) is not a valid cell itself, but its
  // four corners are.
  EXPECT_EQ(corners, (std::array<IntVector2, 4>{IntVector2{0, 1}, {-2, 0}, {0, -1}, {2, 0}}));
  EXPECT_EQ(Converter::CellKey(-4, 3), "X:-4Y:3");

  struct Kind {
    int type;
    HousingLocation location;
  };
  // Below 12 the room repeats every four types: 6 leaves a remainder of 2 and gives Room_03, 11
  // leaves 3 and gives Room_04. From 12 upwards, and for negative numbers, the result is OutDoor.
  const Kind kinds[] = {{0, HousingLocation::Room_01},  {3, HousingLocation::Room_04},  {6, HousingLocation::Room_03},
                        {8, HousingLocation::Room_01},  {11, HousingLocation::Room_04}, {12, HousingLocation::OutDoor},
                        {47, HousingLocation::OutDoor}, {9999, HousingLocation::OutDoor}, {-1, HousingLocation::OutDoor}};
  for (const Kind& k : kinds) EXPECT_EQ(Converter::PlaceAreaTypeToHousingLocation(k.type), k.location) << k.type;

  struct Name {
    const char* name;
    std::optional<int> type;
  };
  // Names must match exactly in case, zero padding and length. Numbers start at 1, so OutDoor_36
  // is 12 + 35 = 47 and is the last of its kind.
  const Name names[] = {{"Floor_01", 0},      {"LeftWall_03", 6},   {"RightWall_04", 11}, {"OutDoor_01", 12},
                        {"OutDoor_36", 47},   {"OutDoor_37", {}},   {"Floor_05", {}},     {"OutDoor_1", {}},
                        {"outdoor_01", {}},   {"OutDoor_01 ", {}},  {"", {}},             {"Floor_00", {}}};
  for (const Name& n : names) {
    SCOPED_TRACE(n.name);
    auto parsed = ParsePlacementAreaType(n.name);
    // Fatal, because the values compared below are read only if both sides agree on whether there
    // is one.
    ASSERT_EQ(parsed.has_value(), n.type.has_value());
    if (parsed) {
      EXPECT_EQ(static_cast<int>(*parsed), *n.type);
      EXPECT_EQ(PlacementAreaTypeName(*n.type), n.name);
    }
  }
}

TEST_F(GridGeometryTest, BlockShapes) {
  // The rows step by (2, 1) and the columns by (-2, 1) from (0, -1), which spreads the block
  // around the given cell.
  EXPECT_EQ(GridCalculator::GetIsometricGrid({0, 0}, 2, 2), (std::vector<IntVector2>{{0, -1}, {-2, 0}, {2, 0}, {0, 1}}));
  // A zero or negative count on either axis gives an empty list.
  EXPECT_TRUE(GridCalculator::GetIsometricGrid({3, 3}, 0, 5).empty());
  EXPECT_TRUE(GridCalculator::GetIsometricGrid({3, 3}, 5, -1).empty());
  EXPECT_EQ(GridCalculator::GetUnderBorder({0, 0, 0}, 1, 1), (std::vector<IntVector2>{{-2, -1}, {0, 0}, {0, -2}, {2, -1}}));
  // Truncation toward zero of the position.
  EXPECT_EQ(GridCalculator::GetUnderBorder({-0.9f, 1.9f, 0}, 1, 0), (std::vector<IntVector2>{{0, 1}}));
  EXPECT_TRUE(GridCalculator::GetUnderBorder({0, 0, 0}, -3, 2).empty());
}

// The result is a reference to one shared list that the next call overwrites. The first ring is
// therefore checked before the second call; a caller that needs it longer has to copy it.
TEST_F(GridGeometryTest, GetBoundaryReusesOneList) {
  EXPECT_TRUE(GridCalculator::GetBoundary({0, 0, 0}, -1).empty());
  const auto& first = GridCalculator::GetBoundary({0, 0, 0}, 0);
  // bounds 0: C = 1, a = 2, W = 0.
  EXPECT_EQ(first, (std::vector<IntVector2>{{2, 0}, {0, 1}, {-2, 0}, {0, -1}}));
  const auto& second = GridCalculator::GetBoundary({0, 0, 0}, 1);
  EXPECT_EQ(&first, &second);
  // bounds 1: C = 2, a = 0, W = 4.
  EXPECT_EQ(second, (std::vector<IntVector2>{{4, 0}, {2, 1}, {0, 2}, {-2, 1}, {-4, 0}, {-2, -1}, {0, -2}, {2, -1}}));
}

// With no area or on the floor, the flip passes through unchanged. The left wall forces it on and
// the right wall forces it off, whatever was passed in.
TEST_F(GridGeometryTest, TheFlipFollowsTheWallUnderThePointer) {
  HousingManager& housing = Managers::Housing();
  const std::pair<AreaTagType, std::array<bool, 2>> cases[] = {{AreaTagType::None, {false, true}},
                                                               {AreaTagType::FloorArea, {false, true}},
                                                               {AreaTagType::LeftWallArea, {true, true}},
                                                               {AreaTagType::RightWallArea, {false, false}}};
  for (const auto& [tag, flips] : cases) {
    housing.CurAreaTag = tag;
    EXPECT_EQ(Converter::FlipToFlip(false), flips[0]) << static_cast<int>(tag);
    EXPECT_EQ(Converter::FlipToFlip(true), flips[1]) << static_cast<int>(tag);
  }
}

// The block is worked out on the first GridList call and then kept, so moving the object to (10,
// 10) changes nothing. Position, rows and columns must therefore be set before that first call.
TEST_F(GridGeometryTest, AGridAreasBlockIsBuiltOnce) {
  engine::GameObject* go = engine::GameObject::Create("Deco");
  go->transform().SetLocalPosition({2.7f, -0.5f, 0});
  auto* area = go->AddComponent<GridArea>();
  area->_row = 2;
  area->_column = 1;
  EXPECT_EQ(area->GridList(), (std::vector<IntVector2>{{2, -1}, {4, 0}}));
  go->transform().SetLocalPosition({10, 10, 0});
  EXPECT_EQ(area->GridList(), (std::vector<IntVector2>{{2, -1}, {4, 0}}));
}

TEST_F(GridGeometryTest, NumberHelpers) {
  EXPECT_EQ(Math::Percent(0, 10), 0.0f);
  // A zero total gives 0 instead of a division by zero.
  EXPECT_EQ(Math::Percent(5, 0), 0.0f);
  EXPECT_FLOAT_EQ(Math::Percent(5, 20), 0.25f);
  EXPECT_EQ(Math::Specific(0.5f, 0), 0.0f);
  EXPECT_FLOAT_EQ(Math::Specific(0.5f, 8), 4.0f);
  EXPECT_DOUBLE_EQ(Math::ApplyPercentageIncrease(200, 15), 230);
  EXPECT_FLOAT_EQ(Math::TrigonometryDistance(-4, 9), 2.5f);
  // 1 lies halfway between -3 and 5, hence 0.5.
  EXPECT_FLOAT_EQ(Math::Difference(1, 5, -3), 0.5f);
  EXPECT_FLOAT_EQ(Math::Difference_01(-2, 3), 5);
  EXPECT_FLOAT_EQ(Math::Difference_02(-2, 3), 1);
  // Angles run counterclockwise from straight up and stay positive: left is 90, down 180 and right
  // 270, not -90. The third case starts at (1, 1) to show that only the direction between the
  // points counts.
  EXPECT_NEAR(Math::CalculateAngle({0, 0, 0}, {0, 5, 0}), 0, 1e-4);
  EXPECT_NEAR(Math::CalculateAngle({0, 0, 0}, {-1, 0, 0}), 90, 1e-4);
  EXPECT_NEAR(Math::CalculateAngle({1, 1, 0}, {1, -3, 0}), 180, 1e-4);
  EXPECT_NEAR(Math::CalculateAngle({0, 0, 0}, {1, 0, 0}), 270, 1e-4);
}

}  // namespace
