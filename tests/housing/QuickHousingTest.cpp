// The quick housing popup: every owned furniture by tab, the two-tap way to the housing popup's
// cell (the House tab for wall furniture and wallpapers in the town), and its closing.
#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecycleScrollView.h"
#include "housing/HousingFixture.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/Popup_Housing.h"
#include "housing/popups/Popup_IntuitiveHousing.h"
#include "state/records/Json_Client_Furniture.h"

namespace {

using housing_test::HousingTest;

// Seeds seven owned furniture rows and opens the quick list over the housing popup, by the route
// ShowIntuitiveHousing() takes. Each test then acts on the popup that Open() gives back and checks
// both popups, since a choice made in the quick list ends in the housing popup's own list. Extra
// rows are added before Open(), so that the list is built with them.
class QuickHousingTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    housing().IsHousing = false;
    // Both lists are emptied because the tests compare exact names and row numbers; a row left
    // from the base setup would shift them.
    data().Model_FurnitureList.clear();
    data().Client_FurnitureList.clear();
    // The All tab is expected to list five of these seven: House_A (0) and Tile (6) are left out.
    // Clock (5) and Paper (7) belong to the two tabs that carry the house icon.
    OwnRow("Chair", 3, 1);
    // The last argument is 0 here, and this is the row whose icon must be drawn at half alpha.
    OwnRow("Chair_Placed", 3, 0);
    OwnRow("House_A", 0, 1);
    OwnRow("Tile", 6, 1);
    OwnRow("Clock", 5, 1);
    OwnRow("Paper", 7, 1);
    OwnRow("Rug", 4, 1);
  }
  // Null until Open() has run; the tests read it only after that.
  Popup_Housing* housingPopup = nullptr;
  // The housing popup has to be up first, because the quick popup is opened through its method.
  // Ten frames after each step let the popup come up before it is looked at. The popup is shown
  // and asked for as "IntuitiveHousing" but its instance is found under "Popup_IntuitiveHousing".
  Popup_IntuitiveHousing* Open() {
    Managers::UI().ShowPopup("MainHousing");
    RunFrames(10);
    housingPopup = dynamic_cast<Popup_Housing*>(housing().HousingPopup);
    housingPopup->ShowIntuitiveHousing();
    RunFrames(10);
    return Managers::UI().Popups().Instance("Popup_IntuitiveHousing")->GetComponent<Popup_IntuitiveHousing>();
  }
  // Turns the records into their names in list order, so a comparison goes by value and order
  // instead of by shared pointer.
  static std::vector<std::string> Names(const std::vector<std::shared_ptr<Json_Client_Furniture>>& list) {
    std::vector<std::string> names;
    for (const auto& r : list) names.push_back(r->CodeName);
    return names;
  }
};

TEST_F(QuickHousingTest, TheListViewMakesCellsOnlyForTheRowsInViewAndReusesThemWhenScrolled) {
  for (int i = 0; i < 40; ++i) OwnRow("Extra_" + std::to_string(i), 3, 1);
  Popup_IntuitiveHousing* quick = Open();
  ASSERT_NE(quick, nullptr);
  IntuitiveFurnitureBoxView* list = quick->_furnitureBoxView;
  // Five rows of the fixture's seven plus the forty extras, so the rows run from 0 to 44.
  ASSERT_EQ(list->BoxList.size(), 45u);
  engine::ui::RecycleScrollView* view = list->View();
  ASSERT_NE(view, nullptr);
  // Four lines of five in the 800-tall view.
  EXPECT_EQ(view->ShownIndices().size(), 20u);
  EXPECT_EQ(list->Cells().size(), 20u);
  // Chair is row 0 and Extra_39 is row 44. CellOf() gives null for a row that is listed but out of
  // view, so null here does not mean the furniture is not owned.
  ASSERT_NE(list->CellOf("Chair"), nullptr);
  EXPECT_EQ(list->CellOf("Extra_39"), nullptr);
  // At five to a line, 45 rows make nine lines. The last four hold rows 25 to 44, so row 0 has to
  // lose its cell. The cells are looked at after a frame has run.
  view->SetScrollPosition(view->MaxScroll());
  RunFrames(1);
  ASSERT_NE(list->CellOf("Extra_39"), nullptr) << "the last row scrolled in";
  EXPECT_EQ(list->CellOf("Chair"), nullptr);
  EXPECT_EQ(list->Cells().size(), 20u) << "the cells of the rows that left were taken again";
}

TEST_F(QuickHousingTest, ListsEveryOwnedFurnitureOfTheTabInRecordOrder) {
  Popup_IntuitiveHousing* quick = Open();
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(housingPopup->PanelDown());
  EXPECT_EQ(Names(quick->_furnitureBoxView->BoxList),
            (std::vector<std::string>{"Chair", "Chair_Placed", "Clock", "Paper", "Rug"}));
  Box_IntuitiveHousing* placed = quick->_furnitureBoxView->CellOf("Chair_Placed");
  ASSERT_NE(placed, nullptr);
  EXPECT_FLOAT_EQ(placed->IconAlpha(), 0.5f);
  // A name missing from the tabs (Landmark has one; 2 has none) lists the parsed category and
  // draws Basic.
  quick->SelectCategory("2");
  RunFrames(3);
  // The text "2" is taken as a number, so the current category is a value without a tab of its
  // own, while the tab drawn as selected is number 3.
  EXPECT_EQ(quick->CurCategoryType, static_cast<HousingType>(2));
  ASSERT_NE(quick->SelectedTab(), nullptr);
  EXPECT_EQ(quick->SelectedTab()->_categoryNum, 3);
  // No row of the fixture has category 2, so the list follows the parsed category and not the tab
  // that is drawn.
  EXPECT_TRUE(quick->_furnitureBoxView->BoxList.empty());
}

TEST_F(QuickHousingTest, TwoTapsGoToTheCellOrInTheTownWallItemsToTheHouseTab) {
  Popup_IntuitiveHousing* quick = Open();
  Box_IntuitiveHousing* chair = quick->_furnitureBoxView->CellOf("Chair");
  Box_IntuitiveHousing* rug = quick->_furnitureBoxView->CellOf("Rug");
  ASSERT_TRUE(chair && rug);
  // A first tap only selects: it shows the outline and the shortcuts, and the popup stays open.
  chair->Select();
  EXPECT_TRUE(chair->IsSelected());
  EXPECT_TRUE(chair->_outline->activeSelf());
  EXPECT_TRUE(chair->_shortcuts->activeSelf());
  // One cell is selected at a time, so tapping another takes the outline and shortcuts from the
  // first. This is also the rug's first tap, not a second one.
  rug->Select();
  EXPECT_FALSE(chair->IsSelected());
  EXPECT_FALSE(chair->_outline->activeSelf());
  EXPECT_FALSE(chair->_shortcuts->activeSelf());
  EXPECT_EQ(quick->SelectedBoxCell(), rug);
  rug->Select();  // the second tap
  RunFor(0.5);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("IntuitiveHousing"));
  EXPECT_FALSE(housingPopup->PanelDown());
  // The rug (4) is no wall item, so the housing popup lists All, and its cell there jumps to show
  // where it is.
  EXPECT_EQ(housingPopup->CurrentCategoryType, HousingType::All);
  Box_Furniture* cell = housingPopup->_furnitureBoxView->CellOf("Rug");
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsJumping());

  // The same popup instance is shown again, so `quick` can still be used. The cells are asked for
  // anew, as the list may have handed them to other rows.
  housingPopup->ShowIntuitiveHousing();
  RunFrames(10);
  Box_IntuitiveHousing* clock = quick->_furnitureBoxView->CellOf("Clock");
  ASSERT_NE(clock, nullptr);
  clock->Select();
  clock->Select();
  RunFor(0.5);
  EXPECT_EQ(housingPopup->CurrentCategoryType, HousingType::House);
}

TEST_F(QuickHousingTest, WhileOpenOneFingerRulesAndTheHouseTabsIconFollowsItsSelection) {
  // Checked beforehand, or the two later checks would not show that opening turned it off and
  // closing turned it on again.
  ASSERT_TRUE(engine::Input::multiTouchEnabled());
  Popup_IntuitiveHousing* quick = Open();
  ASSERT_NE(quick, nullptr);
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  // The tabs of furniture for inside the house carry the house icon in the town.
  IntuitiveHousingCategory* wall = nullptr;
  for (IntuitiveHousingCategory* tab : quick->_categoryList) {
    // Works in both directions: tabs 5 and 7 must have the icon and the other tabs must not.
    EXPECT_EQ(tab->_houseIcon != nullptr, tab->_categoryNum == 5 || tab->_categoryNum == 7) << tab->_categoryNum;
    if (tab->_categoryNum == 5) wall = tab;
  }
  ASSERT_NE(wall, nullptr);
  EXPECT_TRUE(wall->_houseIcon->gameObject()->activeSelf());
  EXPECT_EQ(wall->_houseIcon->sprite, IntuitiveHousingCategory::kHouseIconOff);
  quick->SelectCategory("Wall");
  EXPECT_EQ(wall->_houseIcon->sprite, IntuitiveHousingCategory::kHouseIconOn);
  quick->SelectCategory("All");
  EXPECT_EQ(wall->_houseIcon->sprite, IntuitiveHousingCategory::kHouseIconOff);
  quick->Hide();
  RunFrames(10);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("IntuitiveHousing"));
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

TEST_F(QuickHousingTest, GoingToAFurnitureKeepsItAndJumpsToItsRowATenthOfASecondLater) {
  for (int i = 0; i < 40; ++i) OwnRow("Extra_" + std::to_string(i), 3, 1);
  Popup_IntuitiveHousing* quick = Open();
  IntuitiveFurnitureBoxView* list = quick->_furnitureBoxView;
  struct Case {
    const char* name;
    int row;
  };
  for (const Case c : {Case{"Extra_39", 44}, Case{"Not_Owned", 0}}) {
    // Back to the top for each case. The first case ends at the bottom, where Extra_39 would
    // already have a cell before the second one starts.
    list->View()->SetScrollPosition(0);
    RunFrames(1);
    // A fresh record with nothing but a name, so the row has to be found by CodeName and not by
    // pointer.
    auto target = std::make_shared<Json_Client_Furniture>();
    target->CodeName = c.name;
    list->GotoBox(target);
    EXPECT_EQ(list->TargetFurniture, target) << c.name;
    EXPECT_TRUE(list->IsMovable) << c.name;
    // Extra_39 is row 44; a name that is not in the list falls back to row 0, while the record
    // asked for is still kept as the target.
    EXPECT_EQ(list->TargetID(), c.row) << c.name;
    RunFor(0.05);
    EXPECT_EQ(list->CellOf("Extra_39"), nullptr) << c.name << ": not before the wait";
    // 0.05 s and 0.1 s make 0.15 s, past the tenth of a second the list waits. The frame after it
    // gives the cells time to follow the scroll.
    RunFor(0.1);
    RunFrames(1);
    ASSERT_NE(list->CellOf(list->BoxList[static_cast<size_t>(c.row)]->CodeName), nullptr) << c.name;
    // Row 0 was in view from the start, so its cell alone proves little; the last row must also
    // still be out of view.
    if (c.row == 0) {
      EXPECT_EQ(list->CellOf("Extra_39"), nullptr);
    }
  }
}

}  // namespace
