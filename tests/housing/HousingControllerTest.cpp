// The housing touch controller's gates: what inventory cells accept, presses ignored while a ghost
// shows, and a drag shorter than 0.3 units leaving the furniture selected in place; enabling a
// furniture while the player data loads runs its action at once.
#include "housing/HousingFixture.h"

#include "data/DataManager.h"
#include "housing/UI_FurnitureController.h"

namespace housing_test {
namespace {

class HousingControllerTest : public HousingTest {};

TEST_F(HousingControllerTest, InventoryCellsTakeClicksAndDragsByTheCondition) {
  struct Case {
    HousingBoxInteractionType condition;
    bool click, drag;
  };
  const Case cases[] = {{HousingBoxInteractionType::Normal, true, true},
                        {HousingBoxInteractionType::DragOnly, false, true},
                        {HousingBoxInteractionType::ClickOnly, true, false},
                        {HousingBoxInteractionType::Disabled, false, false}};
  for (const Case& c : cases) {
    controller->EventListenerCondition = c.condition;
    EXPECT_EQ(controller->BoxAcceptsClick(), c.click) << static_cast<int>(c.condition);
    EXPECT_EQ(controller->BoxAcceptsDrag(), c.drag) << static_cast<int>(c.condition);
  }
}

TEST_F(HousingControllerTest, AShortDragLeavesTheFurnitureSelectedAndAGhostBlocksPresses) {
  Own("Table_03", 2);
  Furniture* f = housing().PlaceFurniture(PlacementRow("Table_03", 2, {0, 0}, 9999), {0, 0});
  RunFrames(30);
  housing().DeselectFurniture();
  Down({0, 1});
  EXPECT_EQ(controller->SelectedFurniture(), f);
  EXPECT_EQ(housing().SelectedFurniture(), f);
  EXPECT_TRUE(housing().ControlUI->IsShown());
  Move({0.2f, 1});
  Up();
  EXPECT_FALSE(housing().GhostActivated());
  EXPECT_TRUE(f->gameObject()->activeSelf());
  EXPECT_EQ(controller->SelectedFurniture(), nullptr);  // forgotten on release
  EXPECT_EQ(housing().SelectedFurniture(), f);          // still selected in the mode

  // A new ghost from a cell: the press that follows selects nothing and records no start.
  BoxProbe* box = DragFromBox("Table_03", {0, -2});  // over the placed table
  EXPECT_TRUE(box->selected);
  EXPECT_EQ(housing().SelectedFurniture(), nullptr);
  const engine::Vector3 start = controller->TouchStartPos();
  Up();
  ASSERT_TRUE(housing().GhostActivated());  // waits on a taken cell
  Down({0, 1});
  EXPECT_EQ(controller->SelectedFurniture(), nullptr);
  EXPECT_EQ(controller->TouchStartPos(), start);
}

TEST_F(HousingControllerTest, WhileThePlayerDataLoadsAFurnitureShowsAtOnceWithoutButtons) {
  Own("Table_03", 2);
  data().IsDataLoading = true;
  Furniture* f = housing().PlaceFurniture(PlacementRow("Table_03", 2, {0, 0}, 9999), {0, 0});
  data().IsDataLoading = false;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(housing().SelectedFurniture(), f);  // the action ran at once
  EXPECT_FALSE(f->IsSpawning());
  EXPECT_FALSE(housing().ControlUI->IsShown());
}

}  // namespace
}  // namespace housing_test
