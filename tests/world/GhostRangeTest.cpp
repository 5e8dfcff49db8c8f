// The placement ghost and range: colours by the fit test, moves ignored while hiding, the range's
// first footprint kept until hidden, the arrow and the flip.
#include "world/GridFixture.h"

#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "engine/core/GameObject.h"
#include "state/records/Json_Client_PlacementFurniture.h"
#include "world/grid/Converter.h"
#include "world/grid/PlacementGhost.h"
#include "world/grid/PlacementRange.h"

namespace world_test {
namespace {

// The scene supplies the ghost, the range and the grid tables. A test moves one of the two objects
// and then reads colours, sprites, positions or scales; the fit itself comes from the grid.
class GhostRangeTest : public WorldTest {
 protected:
  // LoadWorldScene begins with Managers::Clear, so the housing state is set after it. The assert
  // on both handles comes first because ghost() and range() dereference them unchecked.
  void SetUp() override {
    WorldTest::SetUp();
    LoadWorldScene("Main");
    ASSERT_TRUE(housing().Ghost && housing().Range);
    housing().IsHousing = true;
    housing().CurAreaTag = AreaTagType::FloorArea;
  }
  PlacementGhost& ghost() { return *housing().Ghost.Get(); }
  PlacementRange& range() { return *housing().Range.Get(); }
  // Builds a plain value rather than the shared row of PlacementRow. It sets no cell, because
  // these tests pass the cell to each move; area 12 is the town land that is bought by default.
  static Json_Client_PlacementFurniture Row(std::string name, int layer, bool flip = false) {
    Json_Client_PlacementFurniture r;
    r.Name = std::move(name);
    r.Layer = layer;
    r.Flip = flip;
    r.PlacedAreaNum = 12;
    return r;
  }
  static const engine::Color& Colour(const engine::Handle<engine::SpriteRenderer>& h) { return h->color; }
};

// One MoveToRange call colours both objects: the test never moves the ghost, yet its renderer has
// to match the verdict of CommonFits. At (-2, -1) the table covers (-2, -1), (0, 0), (-4, 0) and
// (-2, 1), which all fit.
TEST_F(GhostRangeTest, WhiteAndBlueExactlyWhenTheFootprintFits) {
  auto table = Row("Table_03", 2);  // (0, 0) (2, 1) (-2, 1) (0, 2)
  ghost().Init(table);
  ghost().Enable();
  struct Case {
    IntVector2 at;
    bool fits;
  };
  // (0, 0) fits on the land; (4, 0) reaches (6, 1), which the mask leaves out; (20, 20) is nowhere.
  const Case cases[] = {{{0, 0}, true}, {{4, 0}, false}, {{20, 20}, false}, {{-2, -1}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
    range().MoveToRange(c.at, table);
    EXPECT_EQ(grid().CommonFits(c.at, table.GetFits(false), 2) == GhostRangeState::Fitness, c.fits);
    EXPECT_EQ(ghost()._renderer->color, c.fits ? ghost()._whiteColor : ghost()._redColor);
    // Fatal, since the colour loop below would pass without checking anything on an empty list.
    ASSERT_EQ(range()._curRangeList.size(), 4u);
    for (const auto& r : range()._curRangeList) EXPECT_EQ(Colour(r), c.fits ? range()._blueColor : range()._redColor);
    // The range sits one unit above the cell it was given: cell (4, 0) puts it at (4, 1, 0).
    EXPECT_EQ(range().transform().position(), (engine::Vector3{float(c.at.x), float(c.at.y + 1), 0}));
  }
  // A taken cell turns both red.
  grid().NormallySlotDict["X:2Y:1"] = false;
  // The same cell fitted in the first case. Only offset (2, 1) is taken now, which shows that the
  // fit is tested again on each move and that one bad cell decides for the whole footprint.
  range().MoveToRange({0, 0}, table);
  EXPECT_EQ(ghost()._renderer->color, ghost()._redColor);
}

// The footprint is taken on the first move and held until Disable. Moving with the two-cell rug
// while the table's range is up therefore still leaves four renderers in the list; after Disable
// the same move gives two.
TEST_F(GhostRangeTest, TheRangeKeepsItsFirstFootprintUntilHidden) {
  auto table = Row("Table_03", 2);
  auto rug = Row("Rug_01", 1);
  range().MoveToRange({0, 0}, table);
  EXPECT_EQ(range()._curRangeList.size(), 4u);
  range().MoveToRange({0, 0}, rug);
  EXPECT_EQ(range()._curRangeList.size(), 4u);
  range().Disable();
  // Disable switches the renderers off but leaves them in the list, so they can still be read
  // here.
  for (const auto& r : range()._curRangeList) EXPECT_FALSE(r->enabled());
  // Counted before the rug's footprint is built, to show below that no new child was added.
  const std::size_t kept = range().gameObject()->childCount();
  range().MoveToRange({0, 0}, rug);
  ASSERT_EQ(range()._curRangeList.size(), 2u);
  // Renderers are made once per offset: the rug's (0, 0) and (2, 1) were made for the table.
  EXPECT_EQ(range().gameObject()->childCount(), kept);
  // Index 1 is the rug's second offset, (2, 1); the renderer still carries the name it got when
  // the table needed it.
  EXPECT_EQ(range()._curRangeList[1]->gameObject()->name(), "Range X:2 / Y:1");
  ASSERT_NE(range()._floorRange, nullptr);
  EXPECT_EQ(range()._curRangeList[1]->spriteName(), "Range_Floor");
  // On a wall the sprites follow the wall; with no area they stay.
  range().Disable();
  housing().CurAreaTag = AreaTagType::LeftWallArea;
  // The range was disabled before the area changed, so this move sets up the footprint anew, now
  // for the left wall.
  range().MoveToRange({0, 0}, rug);
  EXPECT_EQ(range()._curRangeList[0]->spriteName(), "Range_LeftWall");
  range().Disable();
  housing().CurAreaTag = AreaTagType::None;
  range().MoveToRange({0, 0}, rug);
  // The area is None here, so the sprite from the previous step remains instead of being cleared.
  EXPECT_EQ(range()._curRangeList[0]->spriteName(), "Range_LeftWall");
}

// Hiding with true is gradual: IsActivated drops at once, but the object stays active for a short
// while. Moves must be refused in that time, or the fading ghost would jump to another cell.
TEST_F(GhostRangeTest, MovesAreIgnoredWhileTheGhostHides) {
  auto sofa = Row("Sofa_01", 2, true);
  ghost().Init(sofa);
  ghost().Enable();
  EXPECT_TRUE(ghost().gameObject()->activeSelf());
  // A flipped row is mirrored by a negative x scale.
  EXPECT_EQ(ghost().transform().localScale(), (engine::Vector3{-1, 1, 1}));
  ghost().GridMove({2, 1});
  // Unlike the range, the ghost stands exactly on the cell, with no extra unit in y.
  EXPECT_EQ(ghost().transform().position(), (engine::Vector3{2, 1, 0}));

  ghost().Disable(true);
  EXPECT_FALSE(ghost().IsActivated);
  RunFrames(2);
  ghost().GridMove({4, 2});
  ghost().SmoothMove({8, 8, 0});
  // Neither kind of move got through: the ghost is still at (2, 1) from before the hiding,
  // although its object is active.
  EXPECT_EQ(ghost().transform().position(), (engine::Vector3{2, 1, 0}));
  EXPECT_TRUE(ghost().gameObject()->activeSelf());
  RunFor(0.3);
  EXPECT_FALSE(ghost().gameObject()->activeSelf());
  // Shown again: moves are taken.
  ghost().Enable();
  ghost().GridMove({4, 2});
  EXPECT_EQ(ghost().transform().position(), (engine::Vector3{4, 2, 0}));
}

// The wall overrides the row's own flip. This row is flipped, yet the right wall gives scale 1,
// and the left wall gives -1 again.
TEST_F(GhostRangeTest, WallsSetTheGhostsFacingAndSmoothMovesSettle) {
  ghost().Init(Row("Sofa_01", 2, true));
  ghost().Enable();
  housing().CurAreaTag = AreaTagType::RightWallArea;
  ghost().GridMove({0, 1});
  EXPECT_EQ(ghost().transform().localScale(), (engine::Vector3{1, 1, 1}));
  housing().CurAreaTag = AreaTagType::LeftWallArea;
  ghost().GridMove({0, 1});
  EXPECT_EQ(ghost().transform().localScale(), (engine::Vector3{-1, 1, 1}));

  // The ghost settles higher than the point it is given: y 0 ends at 2.5. It starts from y 1,
  // where the last GridMove left it.
  ghost().SmoothMove({4, 0, 0});
  float lastY = ghost().transform().position().y;
  for (int i = 0; i < 60; ++i) {
    RunFrames(1);
    const float y = ghost().transform().position().y;
    EXPECT_LE(y, 2.5f + 1e-4f);  // never past the target
    // The height may not fall back between frames either; the small tolerance only absorbs float
    // rounding.
    EXPECT_GE(y, lastY - 1e-4f);
    lastY = y;
  }
  EXPECT_NEAR(ghost().transform().position().x, 4, 1e-3);
  EXPECT_NEAR(ghost().transform().position().y, 2.5f, 1e-3);
}

// The tutorial flag is set before Enable, and the ghost is disabled and enabled again once the
// flag is cleared, so each check follows a fresh Enable.
TEST_F(GhostRangeTest, TheArrowStaysHiddenDuringATutorial) {
  engine::GameObject* arrow = ghost()._objectArrow.Get();
  ASSERT_NE(arrow, nullptr);
  Managers::Resource().Load();  // the sprite atlases
  RunFor(1);
  ghost().Init(Row("Sofa_01", 2));
  // Sofa_01 is 4 x 3 with its pivot at (0.5, 0.2): the arrow starts at the sprite's top.
  EXPECT_FLOAT_EQ(arrow->transform().localPosition().y, 0.9f + 1.5f);
  tutorial().IsTutorial = true;
  ghost().Enable();
  EXPECT_FALSE(arrow->activeSelf());
  ghost().Disable(false);
  tutorial().IsTutorial = false;
  ghost().Enable();
  EXPECT_TRUE(arrow->activeSelf());
  // The arrow bobs up to 1.5 above its start and back.
  RunFor(0.5);
  // After half a second the arrow is at its peak, 3.9. The wide tolerance allows for a frame that
  // does not land exactly on the peak.
  EXPECT_NEAR(arrow->transform().localPosition().y, 2.4f + 1.5f, 0.05f);
}

// Disable(false) hides at once, so the object is inactive without running any frames.
TEST_F(GhostRangeTest, EnablingAndHidingRaiseTheGhostEvents) {
  int enabled = 0, disabled = 0;
  Managers::Observer().eGhostEnabled.Add(this, [&] { ++enabled; });
  Managers::Observer().eGhostDisabled.Add(this, [&] { ++disabled; });
  ghost().Enable();
  ghost().Disable(false);
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(disabled, 1);
  EXPECT_FALSE(ghost().gameObject()->activeSelf());
  // The handlers capture two local counters by reference, so they must be removed under the same
  // key before the test returns; a later event would otherwise write to dead variables.
  Managers::Observer().eGhostEnabled.Remove(this);
  Managers::Observer().eGhostDisabled.Remove(this);
}

}  // namespace
}  // namespace world_test
