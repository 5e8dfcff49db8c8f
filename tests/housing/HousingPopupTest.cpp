// The housing popup: opening and closing housing mode, its tabs and their dots, the furniture
// list's content and order, the cells' counts and marks, presses, upward drags and taps, and the
// go-to actions of other screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/hud/UI_CurrencyCounters.h"
#include "engine/render/SpriteRenderer.h"
#include "housing/expansion/UI_PlacementArea.h"
#include "housing/house/House.h"
#include "housing/house/HouseController.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/log/Debug.h"
#include "housing/HousingFixture.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/Btn_HousingFilter.h"
#include "housing/popups/Popup_Housing.h"
#include "state/records/Json_Client_Player.h"
#include "housing/UI_FurnitureController.h"
#include "missions/TutorialManager.h"
#include "world/scenes/SceneController.h"

namespace {

using housing_test::HousingTest;

// Starts each test with housing mode off and no furniture rows, so the popup lists just what the
// test adds with OwnRow and exact name lists can be compared. The helpers carry no state between
// calls.
class HousingPopupTest : public HousingTest {
 protected:
  // The base set-up has to come first: the lines after it undo the housing flag and the furniture
  // rows it may have left.
  void SetUp() override {
    HousingTest::SetUp();
    housing().IsHousing = false;
    data().Model_FurnitureList.clear();
    data().Client_FurnitureList.clear();
    // With these names registered, opening such a popup yields a StandInPopup, which a test can
    // find by name and ask for its init arguments, as TapsByCategory does for "FlatPaint".
    for (const char* name : {"FlatPaint", "AskOpinion", "DeleteMode", "IntuitiveHousing", "HousingPage"})
      StandInPopup::Register(name);
  }
  // Opens the popup and gives it ten frames to finish opening and fill its list. The popup is
  // shown as "MainHousing", but its instance is looked up as "Popup_MainHousing". Returns null
  // when the object or its component is missing, so callers assert on it before use.
  Popup_Housing* Open() {
    Managers::UI().ShowPopup("MainHousing");
    RunFrames(10);
    engine::GameObject* object = Managers::UI().Popups().Instance("Popup_MainHousing");
    return object ? object->GetComponent<Popup_Housing>() : nullptr;
  }
  // Keeps the order of the list, so comparing the result checks the sorting as well as the
  // content.
  static std::vector<std::string> Names(const std::vector<std::shared_ptr<Json_Client_Furniture>>& list) {
    std::vector<std::string> names;
    for (const auto& r : list) names.push_back(r->CodeName);
    return names;
  }
  // False both for a tab that doesn't exist and for one that is switched off. It reads the tab's
  // own active flag, so a hidden parent doesn't change the answer.
  static bool TabShown(Popup_Housing* popup, HousingType type) {
    HousingCategory* tab = popup->GetCategory(type);
    return tab && tab->gameObject()->activeSelf();
  }
  // Sets just the position; the other fields keep their defaults. The drag test depends on the
  // difference between the positions of two such events.
  static engine::ui::PointerEventData At(float x, float y) {
    engine::ui::PointerEventData d;
    d.position = {x, y};
    return d;
  }
};

TEST_F(HousingPopupTest, OpeningStartsHousingModeOnTheAllTabAndClosingSavesAndEndsIt) {
  int starts = 0, ends = 0;
  // The handlers hold references to the local counters and are keyed by this test object, so both
  // must be removed before the counters go out of scope.
  Managers::Observer().eHousingStart.Add(this, [&] { ++starts; });
  Managers::Observer().eHousingEnd.Add(this, [&] { ++ends; });
  Popup_Housing* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(housing().IsHousing);
  EXPECT_EQ(housing().HousingPopup, popup);
  EXPECT_EQ(popup->CurrentCategoryType, HousingType::All);
  EXPECT_EQ(starts, 1);

  // Empties the log so that the CompareSave line checked below can come only from the close, not
  // from the opening.
  engine::Debug::ClearLines();
  popup->OnClose();
  popup->OnClose();  // a second close does nothing
  // The popup's visibility is checked only after these frames, which give the closing time to
  // finish.
  RunFrames(8);
  EXPECT_FALSE(housing().IsHousing);
  EXPECT_EQ(housing().CurFilterType, FilterType::ALL);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("MainHousing"));
  // Saved and compared even though nothing changed.
  EXPECT_TRUE(LogContains("[DumpSave] Start CompareSave"));
  Managers::Observer().eHousingStart.Remove(this);
  Managers::Observer().eHousingEnd.Remove(this);

  // The next opening starts afresh.
  popup = Open();
  EXPECT_TRUE(housing().IsHousing);
  EXPECT_EQ(popup->CurrentCategoryType, HousingType::All);
}

TEST_F(HousingPopupTest, HousingModeSwitchesOnTheTouchHandlerAndSetsTheTownAside) {
  // Starting from an inactive handler means that the active state seen after the opening must come
  // from housing mode.
  controllerObject->SetActive(false);  // as the scene has it
  UI_PlacementArea* layer = Managers::UI().PlacementArea.Get();
  UI_Coin* coin = Managers::UI().Coin.Get();
  HouseController* houses = housing().HouseController.Get();
  ASSERT_TRUE(layer && layer->_placementArea);
  ASSERT_NE(coin, nullptr);
  ASSERT_TRUE(houses && houses->CurrentHouse());
  // The lowest alpha among the house's sprites, inactive ones included, starting from 1. A result
  // below 1 means at least one sprite is see-through; exactly 1 after painting ends means that not
  // one was left faded.
  const auto houseAlpha = [&] {
    float alpha = 1;
    for (auto* r : houses->CurrentHouse()->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
      alpha = std::min(alpha, r->color.a);
    return alpha;
  };
  ASSERT_TRUE(coin->gameObject()->activeInHierarchy());
  // Shown directly, not through Open(), because the checks below look at the first frame and
  // Open() would run ten.
  Managers::UI().ShowPopup("MainHousing");
  RunFrames(1);
  EXPECT_TRUE(controllerObject->activeSelf());
  // The placement area is set aside by scaling it to 0, and closing puts the scale back to 1. The
  // coin counter is switched off instead, and is checked after three more frames.
  EXPECT_EQ(layer->_placementArea->transform().localScale().x, 0);
  RunFrames(3);
  EXPECT_FALSE(coin->gameObject()->activeSelf());
  // HousingPopup is held as a more general type, so it needs a cast to reach the floor-painting
  // calls; null would mean that another popup, or none, is registered.
  auto* popup = dynamic_cast<Popup_Housing*>(housing().HousingPopup);
  ASSERT_NE(popup, nullptr);

  // Floor painting: no touch handler, the house see-through.
  popup->StartFlatPaintMode();
  EXPECT_FALSE(controllerObject->activeSelf());
  EXPECT_LT(houseAlpha(), 1.0f);
  popup->EndFlatPaintMode();
  EXPECT_TRUE(controllerObject->activeSelf());
  EXPECT_EQ(houseAlpha(), 1.0f);

  popup->OnClose();
  RunFrames(8);
  EXPECT_FALSE(controllerObject->activeSelf());
  EXPECT_EQ(layer->_placementArea->transform().localScale().x, 1);
  EXPECT_TRUE(coin->gameObject()->activeSelf());
}

TEST_F(HousingPopupTest, ALongPressOpeningShowsThatFurnitureSelectedOnTheFirstFrame) {
  OwnRow("Sofa_05", 3, 2);
  ::Furniture* sofa = housing().PlaceFurniture(world_test::PlacementRow("Sofa_05", 2, {0, 0}, 9999), {0, 0});
  ASSERT_NE(sofa, nullptr);
  engine::GameObject* sceneObject = engine::GameObject::FindGlobal("SceneController");
  ASSERT_NE(sceneObject, nullptr);
  SceneController* scene = sceneObject->GetComponent<SceneController>();
  // Must be set before the popup is shown, since the opening reads it to choose what to select.
  scene->LongPressedFurniture = sofa;
  Managers::UI().ShowPopup("MainHousing");
  RunFrames(2);
  EXPECT_EQ(housing().SelectedFurniture(), sofa);
  ASSERT_TRUE(housing().ControlUI);
  EXPECT_TRUE(housing().ControlUI->IsShown());
  // With the two frames above this makes ten, the same wait as Open(), so the close doesn't meet a
  // popup that is still opening.
  RunFrames(8);
  dynamic_cast<Popup_Housing*>(housing().HousingPopup)->OnClose();
  // The close also drops the long-pressed furniture, so the next opening isn't handed the same
  // sofa again.
  EXPECT_FALSE(scene->LongPressedFurniture);
}

TEST_F(HousingPopupTest, TheResidentTabForcesOneLineAndTheNextTapGivesTwo) {
  // Level 5 is the lowest at which the town shows the resident tab (see
  // TabsShownByLevelInTheTown).
  player().Level = 5;
  StandInPopup::Register("ResidentHousing");
  // Thirty rows are more than one line shows at once, so a second line has further rows to fill
  // its cells with.
  for (int i = 0; i < 30; ++i) OwnRow("Piece_" + std::to_string(i), 3, 1);
  Popup_Housing* popup = Open();
  ResizeViewButton* resize = popup->_resizeViewBtn;
  ASSERT_NE(resize, nullptr);
  // CurList holds the cells in use, not the rows: there are 30 rows with either layout, but two
  // lines need more cells on screen than one.
  const int oneLineCells = static_cast<int>(popup->_furnitureBoxView->CurList().size());
  resize->OnSelected();
  EXPECT_EQ(popup->_furnitureBoxView->View()->lines, 2);
  EXPECT_FLOAT_EQ(resize->PanelHeight(), resize->_multiHeight);
  EXPECT_GT(static_cast<int>(popup->_furnitureBoxView->CurList().size()), oneLineCells);
  popup->SelectCategory("ResidentHousing", false);
  EXPECT_EQ(popup->_furnitureBoxView->View()->lines, 1);
  EXPECT_FALSE(resize->gameObject()->activeSelf());
  popup->SelectCategory("All", false);
  RunFrames(3);
  EXPECT_TRUE(resize->gameObject()->activeSelf());
  // Going back to All brings the button back but not the two lines. The tap below then has to give
  // two, which shows that the button's own state was reset too: had it still counted as two lines,
  // the tap would have led to one.
  EXPECT_EQ(popup->_furnitureBoxView->View()->lines, 1);
  resize->OnSelected();
  EXPECT_EQ(popup->_furnitureBoxView->View()->lines, 2);
}

TEST_F(HousingPopupTest, TabsShownByLevelInTheTown) {
  struct Case {
    int level;
    bool resident;
  };
  // The two levels on either side of the limit: 4 still hides the resident tab and 5 shows it. The
  // other tabs must not depend on the level.
  for (const Case c : {Case{4, false}, Case{5, true}}) {
    player().Level = c.level;
    Popup_Housing* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TabShown(popup, HousingType::ResidentHousing), c.resident) << c.level;
    EXPECT_FALSE(TabShown(popup, HousingType::Wall));
    EXPECT_FALSE(TabShown(popup, HousingType::WallPaper));
    EXPECT_TRUE(TabShown(popup, HousingType::House));
    EXPECT_TRUE(TabShown(popup, HousingType::Basic));
    // Closed in each round so that the next Open() works out the tabs again from the new level.
    popup->OnClose();
    RunFrames(8);
  }
}

// Runs the same set-up in the player's house instead of the town, by overriding the scene name the
// base fixture asks for.
class HousePopupTest : public HousingPopupTest {
 protected:
  std::string SceneName() const override { return "PlayerHouse"; }
};

TEST_F(HousePopupTest, TheHouseShowsWallTabsAndNeitherHouseNorResidentTab) {
  // Well above the level 5 that the resident tab needs in the town, so its absence here is due to
  // the scene and not to the level.
  player().Level = 10;
  Popup_Housing* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(TabShown(popup, HousingType::House));
  EXPECT_FALSE(TabShown(popup, HousingType::ResidentHousing));
  EXPECT_TRUE(TabShown(popup, HousingType::Wall));
  EXPECT_TRUE(TabShown(popup, HousingType::WallPaper));
}

TEST_F(HousingPopupTest, HousingTypeNames) {
  struct Case {
    const char* name;
    bool ok;
    int value;
  };
  // Both the names and whole numbers are accepted, negative ones included: "Basic" gives 3 and "4"
  // gives 4. A number with something after it, such as "3x", is refused as a whole and not read as
  // 3. The value 0 in refused cases is never compared.
  for (const Case c : {Case{"Basic", true, 3}, Case{"All", true, -1}, Case{"4", true, 4}, Case{"-1", true, -1},
                       Case{"Sofa", false, 0}, Case{"", false, 0}, Case{"3x", false, 0}}) {
    HousingType t = HousingType::None;
    EXPECT_EQ(Popup_Housing::ParseHousingType(c.name, t), c.ok) << c.name;
    if (c.ok) {
      EXPECT_EQ(static_cast<int>(t), c.value) << c.name;
    }
  }
  Popup_Housing* popup = Open();
  // An unknown name leaves the current tab as it was and only writes a log line. The numeric "4"
  // afterwards does switch, to Rug.
  popup->SelectCategory("Sofa", false);
  EXPECT_EQ(popup->CurrentCategoryType, HousingType::All);
  EXPECT_TRUE(LogContains("Unknown housing type: Sofa"));
  popup->SelectCategory("4", false);
  EXPECT_EQ(popup->CurrentCategoryType, HousingType::Rug);
}

TEST_F(HousingPopupTest, ListContentByTabSceneAndSet) {
  // After the name, OwnRow takes the category, the held count, the notice state, whether it is
  // owned, and the set. This row is added first but has no copy left, so it tests that such rows
  // move to the end.
  OwnRow("Chair_Placed", 3, 0);
  OwnRow("Chair", 3, 2);
  OwnRow("House_A", 0, 1);
  OwnRow("Tile", 6, 1);
  OwnRow("Shelf", 5, 1);
  OwnRow("Paper", 7, 1);
  OwnRow("Rug_A", 4, 1, 2, true, 7);
  OwnRow("Statue", 1, 1, 2, true, 7);
  OwnRow("Odd", 2, 1);
  // Held and in set 7, yet expected in none of the lists below, neither under All nor under the
  // set: a row has to be owned to be listed.
  OwnRow("Unowned", 3, 1, 2, false, 7);
  // A record without a static row is left out.
  auto stray = std::make_shared<Json_Client_Furniture>();
  stray->CodeName = "NoRow";
  stray->HeldQty = 1;
  stray->Owned = true;
  data().Client_FurnitureList.push_back(stray);

  // In both tab and setKind, -1 means no restriction; town tells the town's list from the house's.
  struct Case {
    int tab, setKind;
    bool town;
    std::vector<std::string> names;
  };
  // All leaves out houses (0) and floor tiles (6), which appear only under their own tabs, and in
  // the town wall pieces (5 and 7) as well. So the first case drops House_A, Tile, Shelf and
  // Paper, keeps the rest in the order added, and puts Chair_Placed last because none is left to
  // place. In the house Shelf and Paper join, while the House tab is empty.
  const std::vector<Case> cases = {
      {-1, -1, true, {"Chair", "Rug_A", "Statue", "Odd", "Chair_Placed"}},
      {-1, -1, false, {"Chair", "Shelf", "Paper", "Rug_A", "Statue", "Odd", "Chair_Placed"}},
      {-1, 7, true, {"Rug_A", "Statue"}},
      {0, -1, true, {"House_A"}},
      {0, -1, false, {}},
      {5, -1, true, {}},
      {5, -1, false, {"Shelf"}},
      {6, -1, true, {"Tile"}},
      {2, -1, true, {"Odd"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Names(FurnitureBoxView::ListFor(c.tab, c.setKind, c.town)), c.names)
        << "tab " << c.tab << " set " << c.setKind << " town " << c.town;
}

TEST_F(HousingPopupTest, CellsShowCountsAndPlacedOutFurnitureIsTranslucentAndRefusesPresses) {
  OwnRow("Chair_Placed", 3, 0);
  OwnRow("Chair", 3, 3);
  OwnRow("House_A", 0, 1);
  // Makes House_A the house in use, which is what its cell must mark further down.
  player().House = "House_A";
  Popup_Housing* popup = Open();
  FurnitureBoxView* view = popup->_furnitureBoxView;
  ASSERT_EQ(Names(view->BoxList), (std::vector<std::string>{"Chair", "Chair_Placed"}));
  Box_Furniture* chair = view->CellOfRow(0);
  Box_Furniture* placed = view->CellOfRow(1);
  ASSERT_TRUE(chair && placed);
  EXPECT_EQ(chair->Quantity(), 3);
  EXPECT_FLOAT_EQ(chair->IconAlpha(), 1.0f);
  EXPECT_EQ(placed->Quantity(), 0);
  EXPECT_FLOAT_EQ(placed->IconAlpha(), 0.5f);
  EXPECT_EQ(dynamic_cast<CommonBoxEventListener*>(chair->CurListener()) != nullptr, true);
  auto d = At(100, 100);
  // With a quantity of 0 the press must stop at the cell: no arrow appears and the listener
  // doesn't record a press.
  placed->OnPointerDown(d);
  EXPECT_FALSE(placed->ArrowShown());
  EXPECT_FALSE(placed->CurListener()->Pressed());

  // A house cell differs from a furniture cell in three ways: it hides the count, marks the house
  // in use, and hands its input to a different listener.
  popup->SelectCategory("House", false);
  RunFrames(3);
  Box_Furniture* house = view->CellOfRow(0);
  ASSERT_NE(house, nullptr);
  EXPECT_EQ(house->FurnitureName(), "House_A");
  EXPECT_FALSE(house->QuantityShown());
  EXPECT_TRUE(house->UsingHouseShown());
  EXPECT_NE(dynamic_cast<HouseBoxEventListener*>(house->CurListener()), nullptr);
}

// Chair and Table are in set 4 and Lamp in set 5, so filtering by 5 shrinks the list from three
// rows to one, and -1 lifts the filter and grows it again. Cells put aside by the shrinking must
// become visible once they are reused.
TEST_F(HousingPopupTest, CellsShowAgainWhenARebuiltListFillsThemAgain) {
  OwnRow("Chair", 3, 1, 2, true, 4);
  OwnRow("Table", 3, 1, 2, true, 4);
  OwnRow("Lamp", 3, 1, 2, true, 5);
  Popup_Housing* popup = Open();
  FurnitureBoxView* view = popup->_furnitureBoxView;
  // The shown cells in row order.
  const auto shownNames = [&] {
    std::vector<std::string> names;
    for (int row = 0; row < static_cast<int>(view->BoxList.size()); ++row)
      if (Box_Furniture* cell = view->CellOfRow(row); cell && cell->gameObject()->activeInHierarchy())
        names.push_back(cell->FurnitureName());
    return names;
  };
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Chair", "Table", "Lamp"}));
  popup->SetFilter(5);
  RunFrames(3);
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Lamp"}));
  popup->SetFilter(-1);
  RunFrames(3);
  EXPECT_EQ(shownNames(), (std::vector<std::string>{"Chair", "Table", "Lamp"}));
  // The pooled cells came back in another order; each is named after the row it shows now.
  EXPECT_EQ(view->CurList().size(), 3u);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(view->CellOfRow(row)->gameObject()->name(), "Box_Furniture_" + std::to_string(row));
}

TEST_F(HousingPopupTest, ListsRebuildTwoFramesAfterATabChange) {
  OwnRow("Chair", 3, 1);
  OwnRow("Rug_A", 4, 1);
  Popup_Housing* popup = Open();
  FurnitureBoxView* view = popup->_furnitureBoxView;
  popup->SelectCategory("Rug", false);
  // The filter type changes at once, but the list lags: after one frame it still holds both rows,
  // and after the second only the rug. Code that reads BoxList straight after SelectCategory sees
  // the old tab's rows.
  EXPECT_EQ(housing().CurFilterType, FilterType::CommonFurniture);
  RunFrames(1);
  EXPECT_EQ(Names(view->BoxList), (std::vector<std::string>{"Chair", "Rug_A"}));
  RunFrames(1);
  EXPECT_EQ(Names(view->BoxList), (std::vector<std::string>{"Rug_A"}));
  popup->SelectCategory("Landmark", false);
  // Landmark shares the filter type of ordinary furniture, so moving there from Rug changes
  // nothing; Flat has its own.
  EXPECT_EQ(housing().CurFilterType, FilterType::CommonFurniture);
  popup->SelectCategory("Flat", false);
  EXPECT_EQ(housing().CurFilterType, FilterType::Flat);
}

TEST_F(HousingPopupTest, PressMarksOneFurnitureSeenAndLeavingATabClearsItsMarks) {
  // The fourth argument is the notice state: 1 is new and 2 is seen. Two chairs in one tab show
  // that a press marks just the pressed one.
  auto a = OwnRow("Chair_A", 3, 1, 1);
  auto b = OwnRow("Chair_B", 3, 1, 1);
  auto rug = OwnRow("Rug_A", 4, 1, 1);
  Popup_Housing* popup = Open();
  popup->SelectCategory("Basic", false);
  RunFrames(3);
  HousingCategory* basic = popup->GetCategory(HousingType::Basic);
  EXPECT_TRUE(basic->_notice->activeSelf());
  Box_Furniture* cellA = popup->_furnitureBoxView->CellOf("Chair_A");
  ASSERT_NE(cellA, nullptr);
  EXPECT_TRUE(cellA->NoticeShown());
  auto d = At(100, 100);
  cellA->OnPointerDown(d);
  EXPECT_EQ(a->Notice, 2);
  EXPECT_EQ(b->Notice, 1);
  EXPECT_FALSE(cellA->NoticeShown());
  EXPECT_TRUE(basic->_notice->activeSelf());  // Chair_B is still new

  // Tapping the shown tab marks it seen without a rebuild.
  const auto listBefore = popup->_furnitureBoxView->BoxList;
  popup->SelectCategory("Basic", true);
  EXPECT_EQ(b->Notice, 2);
  // Only rows of the tapped tab are marked; the rug belongs to another category and stays new.
  EXPECT_EQ(rug->Notice, 1);
  EXPECT_EQ(popup->CurrentCategoryType, HousingType::Basic);

  // Leaving Rug clears Rug's marks; the dot is refreshed when the tab is selected again.
  popup->SelectCategory("Rug", false);
  EXPECT_EQ(rug->Notice, 1);
  popup->SelectCategory("All", false);
  EXPECT_EQ(rug->Notice, 2);
  EXPECT_TRUE(popup->GetCategory(HousingType::Rug)->_notice->activeSelf());
  popup->SelectCategory("Rug", false);
  EXPECT_FALSE(popup->GetCategory(HousingType::Rug)->_notice->activeSelf());
}

TEST_F(HousingPopupTest, OpenedAgainTheButtonRowShowsOutsideTheLessons) {
  OwnRow("Chair", 3, 1);
  struct Case {
    bool lesson;
    bool shown;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    // This first opening and its close only prepare the case: the button row is judged on the
    // second opening, with the lesson flag set in between.
    Popup_Housing* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClose();
    RunFrames(8);
    ASSERT_FALSE(Managers::UI().IsPopupVisible("MainHousing"));
    Managers::Tutorial().IsTutorial = c.lesson;
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ButtonsShown(), c.shown) << "lesson " << c.lesson;
    for (engine::GameObject* button : {popup->_hideBtn, popup->_intuitiveBtn, popup->_deleteModeBtn,
                                       popup->_filterBtn->gameObject()})
      EXPECT_EQ(button->activeSelf(), c.shown) << button->name() << ", lesson " << c.lesson;
    // Both flags are cleared, the manager's and the popup's own, before the close, so no lesson
    // state reaches the next round or a later test.
    Managers::Tutorial().IsTutorial = false;
    popup->IsTutorial = false;
    popup->OnClose();
    RunFrames(8);
  }
}

TEST_F(HousingPopupTest, AnUpwardDragOfMoreThan130PixelsStartsTheGhost) {
  OwnRow("Chair", 3, 2);
  Popup_Housing* popup = Open();
  Box_Furniture* cell = popup->_furnitureBoxView->CellOfRow(0);
  ASSERT_NE(cell, nullptr);
  auto down = At(400, 100);
  cell->OnPointerDown(down);
  // 300 pixels sideways with no rise must not start a ghost; only upward movement counts.
  auto side = At(700, 100);
  cell->OnDrag(side);
  auto up130 = At(400, 230);
  cell->OnDrag(up130);
  EXPECT_FALSE(housing().GhostActivated());
  // Measured from the press at y 100: 230 is a rise of exactly 130 and not enough, 231 is a rise
  // of 131 and starts the ghost.
  auto up131 = At(400, 231);
  cell->OnDrag(up131);
  EXPECT_TRUE(housing().GhostActivated());
  EXPECT_TRUE(cell->IsPunched());
  EXPECT_EQ(housing().SelectedData()->Name, "Chair");
  EXPECT_TRUE(popup->PanelDown());
}

TEST_F(HousingPopupTest, TapsByCategory) {
  // A single copy, so that placing it by a tap must bring the cell's count down to 0.
  OwnRow("Sofa_05", 3, 1);
  OwnRow("Tile", 6, 0);
  Popup_Housing* popup = Open();
  Box_Furniture* chair = popup->_furnitureBoxView->CellOfRow(0);
  ASSERT_NE(chair, nullptr);
  // Compared as a difference, because the scene may already have placed furniture of its own.
  const size_t before = data().Client_PlacementFurnitureList.size();
  auto d = At(0, 0);
  chair->OnPointerClick(d);
  RunFrames(8);
  // Placed near the camera.
  ASSERT_EQ(data().Client_PlacementFurnitureList.size(), before + 1);
  EXPECT_EQ(data().Client_PlacementFurnitureList.back()->Name, "Sofa_05");
  EXPECT_EQ(chair->Quantity(), 0);

  // A floor tile with no spare copy still opens floor painting.
  popup->SelectCategory("Flat", false);
  RunFrames(3);
  Box_Furniture* tile = popup->_furnitureBoxView->CellOfRow(0);
  ASSERT_NE(tile, nullptr);
  tile->OnPointerClick(d);
  RunFrames(8);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("FlatPaint"));
  ASSERT_NE(StandInPopup::Find("FlatPaint"), nullptr);
  EXPECT_EQ(StandInPopup::Find("FlatPaint")->InitArgs<std::string>(0), std::tuple{std::string("Tile")});
  EXPECT_EQ(housing().CurFilterType, FilterType::Flat);
  EXPECT_FALSE(popup->ButtonsShown());
}

TEST_F(HousingPopupTest, GoToWaitsUntilTheRowIsListedThenBounces) {
  OwnRow("Chair", 3, 1);
  Popup_Housing* popup = Open();
  FurnitureBoxView* view = popup->_furnitureBoxView;
  // Added after the popup built its list, so the data holds the row but BoxList doesn't, and the
  // go-to has nothing to scroll to yet.
  auto late = OwnRow("Late", 3, 1);
  view->GotoBox(late);
  RunFrames(5);
  EXPECT_FALSE(view->IsMovable);  // not listed yet: still waiting
  view->SetCategory(-1);          // a rebuilt list holds it
  RunFrames(2);
  Box_Furniture* cell = view->CellOf("Late");
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsJumping());
  EXPECT_EQ(popup->JumpingBox, cell);
  // Ends the bounce the way a press does, by passing the touch type that goes with pressing down.
  cell->StopJump(TouchEvtType::Down);
  EXPECT_FALSE(cell->IsJumping());
}

TEST_F(HousingPopupTest, TheBounceHopsTheIconUntilAPressAndTheGhostsPunchSwellsItAndSettles) {
  OwnRow("Chair", 3, 2);
  Popup_Housing* popup = Open();
  Box_Furniture* cell = popup->_furnitureBoxView->CellOfRow(0);
  ASSERT_NE(cell, nullptr);
  auto* icon = cell->_icon->gameObject()->GetComponent<engine::ui::RectTransform>();
  // The icon's resting height, against which both the bounce and the return to place are measured.
  const float rest = icon->anchoredPosition.y;
  // The bounce: the icon leaves its place, never higher than the jump, again and again.
  cell->StartJump();
  float highest = rest;
  int lifts = 0;
  bool wasUp = false;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames(1);
    const float y = icon->anchoredPosition.y;
    highest = std::max(highest, y);
    const bool up = y > rest + 1;
    // Counts only the change from resting to raised, so one hop lasting many frames counts once.
    // The margin of 1 keeps tiny offsets from counting as a lift.
    if (up && !wasUp) ++lifts;
    wasUp = up;
  }
  EXPECT_GT(highest, rest + 1);
  EXPECT_LE(highest, rest + Box_Furniture::kJumpHeight + 0.01f);
  EXPECT_GE(lifts, 2) << "the bounce repeats";
  // A press stops it at its place.
  cell->StopJump(TouchEvtType::Down);
  RunFrames(30);
  EXPECT_FLOAT_EQ(icon->anchoredPosition.y, rest);
  EXPECT_FALSE(cell->IsJumping());

  // The punch when a ghost starts: the icon swells and comes back to its size.
  cell->Selected();
  bool swelled = false;
  for (int frame = 0; frame < 10; ++frame) {
    RunFrames(1);
    // Looked at in every frame and remembered, because the swelling passes; a single check at the
    // end could miss it.
    swelled = swelled || std::abs(cell->_icon->transform().localScale().x - 1) > 0.05f;
  }
  EXPECT_TRUE(swelled);
  RunFor(Box_Furniture::kPunchSeconds);
  EXPECT_FALSE(cell->IsPunched());
  EXPECT_NEAR(cell->_icon->transform().localScale().x, 1, 1e-4);
}

TEST_F(HousingPopupTest, GoToFromOthersOpensTheTabWithTheCellBouncing) {
  auto rug = OwnRow("Rug_A", 4, 1);
  OwnRow("Chair", 3, 1);
  // With instant placement off, TryInstantPlace opens the housing popup and points at the
  // furniture instead of putting it down.
  player().InstantPlace = false;
  housing().TryInstantPlace(rug);
  RunFor(1.5);
  Popup_Housing* popup = dynamic_cast<Popup_Housing*>(housing().HousingPopup);
  ASSERT_NE(popup, nullptr);
  // The go-to opens on All and not on the rug's own tab; the rug is listed there too, so its cell
  // can be found and bounced.
  EXPECT_EQ(popup->CurrentCategoryType, HousingType::All);
  Box_Furniture* cell = popup->_furnitureBoxView->CellOf("Rug_A");
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsJumping());
}

TEST_F(HousingPopupTest, InstantPlacementPutsOrdinaryFurnitureDownAndWallFurnitureNowhere) {
  auto chair = OwnRow("Sofa_05", 3, 1);
  auto shelf = OwnRow("Clock_01", 5, 1);
  player().InstantPlace = true;
  struct Case {
    std::shared_ptr<Json_Client_Furniture> target;
    size_t added;
  };
  // The sofa (category 3) adds one placed row and the wall clock (category 5) adds none. The count
  // is taken again in each round, so the sofa's row doesn't affect the clock's case.
  for (const Case& c : {Case{chair, 1}, Case{shelf, 0}}) {
    const size_t before = data().Client_PlacementFurnitureList.size();
    housing().TryInstantPlace(c.target);
    RunFor(1.5);
    EXPECT_EQ(data().Client_PlacementFurnitureList.size(), before + c.added) << c.target->CodeName;
    // Whether the call left a popup open may differ between the cases, so it is closed only if
    // there is one.
    if (auto* popup = dynamic_cast<Popup_Housing*>(housing().HousingPopup)) popup->OnClose();
    RunFrames(8);
  }
}

}  // namespace

namespace {

using housing_test::HousingTest;

// Uses the shared fixture as it is: the control buttons are tested without opening the popup, so
// the tests set the housing flag by hand.
class ControlButtonsTest : public HousingTest {};

TEST_F(ControlButtonsTest, ShownOnlyInHousingModeWithoutGridViewOrTutorialAndGroupsByType) {
  UI_FurnitureController* ui = housing().ControlUI.Get();
  ASSERT_NE(ui, nullptr);
  struct Case {
    bool housing, gridView, tutorial, shown;
  };
  // The first case is the one state that shows the buttons; each of the others changes a single
  // flag, so each flag alone is enough to hide them.
  for (const Case c : {Case{true, false, false, true}, Case{false, false, false, false},
                       Case{true, true, false, false}, Case{true, false, true, false}}) {
    // Switched off before the flags change, so that Enable() decides afresh from the new values
    // and not from the previous round.
    ui->Disable();
    housing().IsHousing = c.housing;
    housing().IsGridViewON = c.gridView;
    Managers::Tutorial().IsTutorial = c.tutorial;
    ui->Enable();
    EXPECT_EQ(ui->IsShown(), c.shown) << c.housing << c.gridView << c.tutorial;
  }
  // Back to the state in which the buttons show, for the checks below; the tutorial flag also
  // belongs to a manager outside this fixture's own objects.
  Managers::Tutorial().IsTutorial = false;
  housing().IsGridViewON = false;
  housing().IsHousing = true;
  ui->SetButton(FurnitureContollerBtnType::DisableRevertBtn);
  EXPECT_FALSE(ui->RevertButtonEnabled());
  EXPECT_TRUE(ui->FlipButtonEnabled());
  // Disabling one button gives the other back: revert, switched off just above, works again once
  // flip is the one disabled.
  ui->SetButton(FurnitureContollerBtnType::DisableFlipBtn);
  EXPECT_TRUE(ui->RevertButtonEnabled());
  EXPECT_FALSE(ui->FlipButtonEnabled());
  // Shown again first, so that the hidden state after OnConfirm() is the confirm's doing.
  ui->Enable();
  ui->OnConfirm();
  EXPECT_FALSE(ui->IsShown());
}

}  // namespace
