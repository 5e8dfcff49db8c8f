// The placement lessons' guide: each lesson puts its cells and outline in force with a ring on its
// child, cell objects are pooled, and Disable gives the outline and the slot tables back.
#include <gtest/gtest.h>

#include "world/WorldFixture.h"

#include "core/Managers.h"
#include "engine/host/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "missions/PlacementGuide.h"
#include "missions/TutorialManager.h"
#include "missions/guides/GuideHand.h"
#include "missions/guides/TouchGuide.h"
#include "missions/guides/UI_TouchGuide.h"
#include "world/grid/GridManager.h"

namespace {

using Points = std::vector<engine::Vector2>;

// Checks the placement guide against a small hand-built level, then against the real town scene.
// The fixture gives the guide three lessons' cells and outlines, and the guide itself registers
// with the grid manager and finds the level's outline. Starting a lesson swaps the outline's
// points and shows pooled cells; while it is active, the grid's fit check follows the lesson's
// cells instead of the slot table, until Disable reverses both. The tests therefore read results
// through the shared grid manager and outline as well as through the guide.
class PlacementGuideTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    MakeMainCamera();
    auto* level = engine::GameObject::Create("Level_01");
    outline = engine::GameObject::Create("Area", level)->AddComponent<engine::PolygonCollider2D>();
    outline->points = kOrigin;
    auto* layerObject = engine::GameObject::Create(TutorialManager::kTouchGuideName);
    layerObject->AddComponent<engine::ui::RectTransform>();
    layer = layerObject->AddComponent<UI_TouchGuide>();
    cellTemplate = engine::GameObject::Create("GuideCell");
    cellTemplate->SetActive(false);

    auto* object = engine::GameObject::Create("PlacementGuide");
    // The object stays inactive until its children, cell template and lesson tables are in place,
    // so activation happens with complete data.
    object->SetActive(false);
    for (int i = 0; i < 7; ++i) engine::GameObject::Create("Marker_" + std::to_string(i), object);
    guide = object->AddComponent<PlacementGuide>();
    guide->_guideGridObj = cellTemplate;
    guide->_guideGrid_01 = {{0, 1}, {2, 2}, {4, 3}};
    guide->_guideGrid_02 = {{-2, 0}, {0, 1}};
    guide->_guideGrid_03 = {{6, 1}};
    guide->_guitarPoints = {{0, 0}, {1, 0}, {1, 1}};
    guide->_campingChairPoints = {{0, 0}, {2, 0}, {2, 2}};
    guide->_cauldronPoints = {{0, 0}, {3, 0}, {3, 3}};
    object->SetActive(true);
    RunFrames(1);
  }

  // Returns the active cells in pool order, which lets a test match them one to one with a
  // lesson's cell list. Empty handles are skipped.
  std::vector<engine::GameObject*> ShownCells() const {
    std::vector<engine::GameObject*> shown;
    for (const auto& cell : guide->GuideGridObjList())
      if (cell && cell->activeSelf()) shown.push_back(cell.Get());
    return shown;
  }

  // A four-point diamond, while each lesson's outline is a triangle, so both the swap and the
  // return to these points show up in a comparison.
  const Points kOrigin = {{-5, 0}, {0, 3}, {5, 0}, {0, -3}};
  engine::PolygonCollider2D* outline = nullptr;
  UI_TouchGuide* layer = nullptr;
  engine::GameObject* cellTemplate = nullptr;
  PlacementGuide* guide = nullptr;
};

// Exact float comparison is enough because the points are expected back unchanged, not
// recalculated. The size check also keeps b[i] in range.
bool SamePoints(const Points& a, const Points& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

TEST_F(PlacementGuideTest, EachLessonPutsItsCellsAndOutlineInForceWithARingOnItsChild) {
  ASSERT_EQ(Managers::Grid().Guide.Get(), guide);
  ASSERT_EQ(guide->AreaCol(), outline) << "the first outline under Level_01";
  struct Case {
    void (*start)(PlacementGuide&);
    std::vector<IntVector2> cells;
    Points points;
    std::string marker;
    float size;
  };
  // The lessons shrink from three cells to two to one, so each later start must hide cells left
  // over from the one before: one for the second lesson, two in all for the third.
  const std::vector<Case> cases = {
      {[](PlacementGuide& g) { g.StartTutorial_01(); }, {{0, 1}, {2, 2}, {4, 3}}, guide->_guitarPoints, "Marker_4", 1.2f},
      {[](PlacementGuide& g) { g.StartTutorial_02(); }, {{-2, 0}, {0, 1}}, guide->_campingChairPoints, "Marker_3", 1.3f},
      {[](PlacementGuide& g) { g.StartTutorial_03(); }, {{6, 1}}, guide->_cauldronPoints, "Marker_6", 1.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    // Clears the previous case's ring, which would otherwise be counted with the new one in the
    // check for exactly one.
    Managers::Tutorial().HideTouchGuide(false);
    c.start(*guide);
    EXPECT_TRUE(guide->IsActivated);
    EXPECT_EQ(guide->CurFitsPositions(), c.cells);
    EXPECT_TRUE(SamePoints(outline->points, c.points));
    const std::vector<engine::GameObject*> shown = ShownCells();
    ASSERT_EQ(shown.size(), c.cells.size()) << "the earlier lesson's cells are hidden";
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_FLOAT_EQ(shown[i]->transform().position().x, static_cast<float>(c.cells[i].x));
      EXPECT_FLOAT_EQ(shown[i]->transform().position().y, static_cast<float>(c.cells[i].y));
    }
    // One ring, no hand, the camera free.
    std::vector<TouchGuide*> rings;
    for (const auto& ring : layer->Guides())
      if (ring && ring->gameObject()->activeSelf()) rings.push_back(ring.Get());
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FLOAT_EQ(rings[0]->transform().localScale().x, c.size);
    EXPECT_FALSE(rings[0]->_hand->gameObject()->activeSelf());
    EXPECT_FALSE(rings[0]->IsCamLock());
  }
  EXPECT_EQ(guide->GuideGridObjList().size(), 3u) << "cell objects are made once and reused";
}

TEST_F(PlacementGuideTest, FootprintsFitOnlyOnTheLessonsCellsUntilDisable) {
  auto& grid = Managers::Grid();
  // True marks a slot as free. Cell (4,3) belongs to the lesson but is not marked here, and (8,1)
  // is marked but lies outside the lesson, so the two sources give different answers.
  grid.NormallySlotDict["X:0Y:1"] = true;
  grid.NormallySlotDict["X:2Y:2"] = true;
  grid.NormallySlotDict["X:8Y:1"] = true;
  guide->StartTutorial_01();
  struct Case {
    IntVector2 at;
    std::vector<FitCell> shape;
    GhostRangeState fits;
  };
  // Each shape cell is an offset from the position: (0,1) with (2,1) and (4,2) covers (2,2) and
  // (4,3), all lesson cells. With (6,3) it reaches (6,4), and one cell outside is enough to refuse
  // the whole footprint.
  const std::vector<Case> cases = {
      {{0, 1}, {{0, 0}}, GhostRangeState::Fitness},
      {{0, 1}, {{0, 0}, {2, 1}, {4, 2}}, GhostRangeState::Fitness},
      {{0, 1}, {{0, 0}, {2, 1}, {6, 3}}, GhostRangeState::OutOfBound},  // one cell outside
      {{8, 1}, {{0, 0}}, GhostRangeState::OutOfBound},                  // free in the slot table
  };
  for (const Case& c : cases) {
    EXPECT_EQ(guide->GuideFits(c.at, c.shape), c.fits) << c.at.x << "," << c.at.y;
    // The grid's general check must agree with the guide's own while a lesson is active.
    EXPECT_EQ(grid.CommonFits(c.at, c.shape, 2), c.fits) << c.at.x << "," << c.at.y;
  }

  guide->Disable();
  EXPECT_FALSE(guide->IsActivated);
  EXPECT_TRUE(ShownCells().empty());
  EXPECT_TRUE(SamePoints(outline->points, kOrigin)) << "the outline's own points back";
  // The same call gave OutOfBound during the lesson.
  EXPECT_EQ(grid.CommonFits({8, 1}, {{0, 0}}, 2), GhostRangeState::Fitness) << "the slot table decides again";
}

}  // namespace

namespace {

class TownPlacementGuideTest : public testing_support::WorldTest {};

TEST_F(TownPlacementGuideTest, TheTownsGuideRunsItsLessonsByName) {
  ASSERT_TRUE(engine::Engine::Get().scenes.LoadScene("Main"));
  RunFrames(2);
  PlacementGuide* guide = Managers::Grid().Guide.Get();
  ASSERT_NE(guide, nullptr) << "the town holds one";
  EXPECT_FALSE(guide->IsActivated);
  // The lesson is started by a string, so renaming the method would break this at run time, not at
  // compile time.
  EXPECT_EQ(guide->gameObject()->SendMessage("StartTutorial_02"), 1);
  EXPECT_TRUE(guide->IsActivated);
  EXPECT_EQ(guide->CurFitsPositions(), (std::vector<IntVector2>{{-2, 0}, {0, 1}, {-2, 2}}));
  // The second offset lands on (-2,2), the third cell of the town's list, so this fits only with
  // the scene's own data.
  EXPECT_EQ(guide->GuideFits({0, 1}, {{0, 0}, {-2, 1}}), GhostRangeState::Fitness);
  EXPECT_EQ(guide->gameObject()->SendMessage("Disable"), 1);
  EXPECT_FALSE(guide->IsActivated);
}

}  // namespace
