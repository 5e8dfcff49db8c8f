// Delete mode in the town: strokes that mark or unmark what they pass, the kinds that are never
// marked, select-all, the marked list's cells, confirming (each furniture back in the inventory,
// its own row removed), cancelling and the back keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "housing/HousingToolFixture.h"
#include "housing/deletemode/Box_DeleteMode.h"
#include "housing/deletemode/Btn_DeleteModeState.h"
#include "housing/deletemode/Btn_SelectALL.h"
#include "housing/deletemode/DeleteModeController.h"
#include "housing/deletemode/Popup_DeleteFurnitureConfirm.h"
#include "housing/deletemode/Popup_DeleteMode.h"
#include "housing/popups/Popup_Housing.h"
#include "world/camera/CameraController.h"

namespace {

using housing_test::HousingToolTest;

// Fixture for delete mode in the town. A test first owns and places its furniture, then calls
// Open(), which reaches delete mode through the housing popup and fills the three pointers below.
// The helpers that read popup or controller therefore work only after Open().
class DeleteModeTest : public HousingToolTest {
 protected:
  // The middle of a furniture's collider.
  static engine::Vector2 On(Furniture* f) { return f->transform().position().xy() + engine::Vector2{0, 1}; }
  // Goes through Popup_Housing::OpenDeleteMode, so the tests can also check that the housing
  // popup's buttons come back on closing. The frames after each opening let the popup appear
  // before it is looked up.
  void Open() {
    Managers::UI().ShowPopup("MainHousing");
    RunFrames(10);
    housingPopup = dynamic_cast<Popup_Housing*>(housing().HousingPopup);
    ASSERT_NE(housingPopup, nullptr);
    housingPopup->OpenDeleteMode();
    RunFrames(10);
    engine::GameObject* object = Managers::UI().Popups().Instance("Popup_DeleteMode");
    ASSERT_NE(object, nullptr);
    popup = object->GetComponent<Popup_DeleteMode>();
    controller = object->GetComponent<DeleteModeController>();
    ASSERT_TRUE(Managers::UI().IsPopupVisible("DeleteMode"));
  }
  // Index 1 of _btns is the marking tool and index 0 the camera tool. Opening leaves the camera
  // tool chosen, so a test that marks by tap or stroke calls this first.
  void Eraser() { controller->_btns[1]->OnSelected(); }
  // Returns the marks in the order of the list. It also checks on every call that the furniture's
  // own flag and the popup's list agree, since a mark is held in both places.
  std::vector<bool> Marks(std::initializer_list<Furniture*> list) {
    std::vector<bool> out;
    for (Furniture* f : list) {
      EXPECT_EQ(f->IsPendingDeletion, popup->IsMarked(f)) << f->Name();
      out.push_back(f->IsPendingDeletion);
    }
    return out;
  }
  // Counts cells in use. The size of BoxList won't do, because cells of unmarked furniture stay in
  // it for reuse: with three made and none marked this gives 0 while the list still holds 3.
  int EnabledCells() {
    int n = 0;
    for (Box_DeleteMode* b : popup->BoxList()) n += b->IsActivated && b->gameObject()->activeSelf();
    return n;
  }
  bool CheckShown() { return popup->_selectAllBtn->_checkIcon->activeSelf(); }
  // Each row reads as name and index, such as "Sofa_01#1", in record order, so a comparison tells
  // two pieces of the same name apart.
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    for (const auto& r : data().Client_PlacementFurnitureList) out.push_back(r->Name + "#" + std::to_string(r->Index));
    return out;
  }

  // Null until Open() has run. The popup and the controller below are components of one and the
  // same object.
  Popup_Housing* housingPopup = nullptr;
  Popup_DeleteMode* popup = nullptr;
  DeleteModeController* controller = nullptr;
};

// The gestures build on one another: each starts from the marks and the stroke direction that the
// one before left, so the steps can't be reordered.
TEST_F(DeleteModeTest, AStrokeTakesItsDirectionFromTheFirstFurnitureItTouches) {
  for (const char* name : {"Table_01", "Sofa_01", "Lamp_01"}) Own(name, 1);
  Furniture* a = Place("Table_01", 1);
  Furniture* b = Place("Sofa_01", 2);
  Furniture* c = Place("Lamp_01", 3);
  Open();
  EXPECT_EQ(controller->CurToolType(), HousingToolType::CameraControl);
  // The camera tool marks nothing.
  Tap(On(a));
  EXPECT_EQ(Marks({a, b, c}), (std::vector<bool>{false, false, false}));
  Eraser();
  // Camera dragging is off while the eraser is chosen, so a stroke marks furniture instead of
  // moving the view.
  EXPECT_FALSE(Managers::Game().Camera->CanDragMove);
  EXPECT_EQ(controller->_btns[1]->_btnImage->sprite, controller->_btns[1]->_on);
  EXPECT_EQ(controller->_btns[0]->_btnImage->sprite, controller->_btns[0]->_off);

  // b is marked before the stroke starts on the unmarked a. A stroke that flipped each furniture
  // would turn b off; b staying marked shows that a alone set the direction.
  popup->AddFurnitureBox(b);
  // From an unmarked furniture: everything passed is marked (the marked one stays marked).
  Stroke({On(a) + engine::Vector2{0.5f, 0}, On(a), On(b), On(c)});
  EXPECT_EQ(Marks({a, b, c}), (std::vector<bool>{true, true, true}));
  // Passing over the already marked b adds no second cell, so three furnitures give three cells.
  EXPECT_EQ(EnabledCells(), 3);
  // The newest cell stands first.
  EXPECT_EQ(popup->SelectedFurnitureDict().back().second->gameObject()->GetSiblingIndex(), 0u);

  // The direction holds until a tap; a tap right after a drag only clears it.
  Tap({300, 300});
  EXPECT_FALSE(controller->IsSelectionStarted());
  // The mirror of the first stroke: b is now the only unmarked one, and a stroke that flipped each
  // furniture would mark it again.
  popup->RemoveFurnitureBox(b);
  // From a marked furniture: everything passed is unmarked.
  Stroke({On(c) + engine::Vector2{0.5f, 0}, On(c), On(b), On(a)});
  EXPECT_EQ(Marks({a, b, c}), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(EnabledCells(), 0);
  Tap({300, 300});
  // A tap marks and unmarks one furniture.
  Tap(On(b));
  EXPECT_EQ(Marks({a, b, c}), (std::vector<bool>{false, true, false}));
  Tap(On(b));
  EXPECT_EQ(Marks({a, b, c}), (std::vector<bool>{false, false, false}));
  // Cells are reused: no more were made than were ever marked at once.
  EXPECT_EQ(popup->BoxList().size(), 3u);
}

// The table and the landmark can be marked; the house and the field can't, whether by tap or by
// select-all.
TEST_F(DeleteModeTest, HousesAndFieldsAreNeverMarkedAndSelectAllToggles) {
  for (const char* name : {"Table_01", "Rug_01", "House_Camping", "Field_01", "Landmark_Windmill"}) Own(name, 1);
  Furniture* table = Place("Table_01", 1);
  Furniture* house = Place("House_Camping", 2);
  Furniture* field = Place("Field_01", 3);
  Furniture* landmark = Place("Landmark_Windmill", 4);
  Open();
  Eraser();
  Tap(On(house));
  Tap(On(field));
  EXPECT_FALSE(house->IsPendingDeletion);
  EXPECT_FALSE(field->IsPendingDeletion);
  // Of the four placed pieces only the table and the landmark count. Rug_01 is owned but not
  // placed, so it adds nothing.
  EXPECT_EQ(Btn_SelectALL::EligibleCount(), 2);

  // Each step starts from the state the last one left: none marked gives all, all marked gives
  // none, and the table alone gives all again. The third step shows that a partial selection is
  // completed, not cleared.
  struct Step {
    Furniture* markedBefore;  // marked by hand before the press (null: none)
    std::vector<bool> after;  // table, landmark
    bool check;
  } steps[] = {{nullptr, {true, true}, true}, {nullptr, {false, false}, false}, {table, {true, true}, true}};
  for (const Step& s : steps) {
    if (s.markedBefore) popup->AddFurnitureBox(s.markedBefore);
    popup->_selectAllBtn->OnSelected();
    EXPECT_EQ(Marks({table, landmark}), s.after);
    EXPECT_EQ(CheckShown(), s.check);
    EXPECT_FALSE(house->IsPendingDeletion);
    EXPECT_FALSE(field->IsPendingDeletion);
  }
  // A cell tap unmarks its furniture.
  Box_DeleteMode* cell = popup->SelectedFurnitureDict().front().second.Get();
  // The marked list keeps the order of marking. The table was marked by hand before the press
  // added the landmark, so the front cell is the table's.
  cell->OnSelected();
  EXPECT_EQ(Marks({table, landmark}), (std::vector<bool>{false, true}));
  // One eligible piece without a mark is enough to turn the check off.
  EXPECT_FALSE(CheckShown());
}

TEST_F(DeleteModeTest, TwentyMarkedPiecesFillThreeRowsThatTheListScrollsTo) {
  Own("Table_01", 10);
  Own("Rug_01", 10);
  std::vector<Furniture*> tables;
  // Indices 1 to 10 are tables and 11 to 20 are rugs, which matches the ten owned of each.
  for (int i = 0; i < 20; ++i) tables.push_back(Place(i < 10 ? "Table_01" : "Rug_01", i + 1));
  Open();
  for (Furniture* f : tables) popup->AddFurnitureBox(f);
  RunFrames(1);
  ASSERT_EQ(EnabledCells(), 20);
  engine::GameObject* view = popup->gameObject()->Find("Container/Scroll");
  ASSERT_NE(view, nullptr);
  auto* scroll = view->GetComponent<engine::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The rectangle of the view itself, which stays put while its content scrolls, so it can be read
  // once and used before and after.
  const engine::Rect shown = engine::ui::ScreenRectOf(*view);
  // The third row lies below the view; scrolled to the end of the list, every cell of it is in view.
  const Box_DeleteMode* last = popup->SelectedFurnitureDict().front().second.Get();
  // New cells go to the front, so the furniture marked first has the last cell, in the bottom row.
  EXPECT_FALSE(shown.Contains(engine::ui::ScreenRectOf(*last->gameObject()).center()));
  // A vertical position of 0 is the bottom of the content and 1 is the top.
  scroll->SetVerticalNormalizedPosition(0);
  for (const auto& [furniture, box] : popup->SelectedFurnitureDict()) {
    // Sibling indices below two full rows belong to the first two rows, so only cells of the third
    // row are checked.
    if (box->gameObject()->GetSiblingIndex() < 2 * Popup_DeleteMode::kBoxColumns) continue;
    const engine::Vector2 centre = engine::ui::ScreenRectOf(*box->gameObject()).center();
    EXPECT_TRUE(shown.Contains(centre)) << box->gameObject()->name();
    // A cell can lie inside the view and still be covered. The hit test shows that a tap on its
    // centre would reach the cell itself.
    EXPECT_EQ(engine::ui::EventSystem::TopmostAt(centre), box->gameObject()) << box->gameObject()->name();
  }
}

// Two sofas share a name and only the second is marked, so a removal that went by name alone would
// take the wrong row or both.
TEST_F(DeleteModeTest, ConfirmReturnsEachMarkedFurnitureAndRemovesOnlyItsOwnRow) {
  auto sofas = Own("Sofa_01", 2);
  auto tables = Own("Table_01", 1);
  Furniture* sofa1 = Place("Sofa_01", 1);
  Furniture* sofa2 = Place("Sofa_01", 2);
  Furniture* table = Place("Table_01", 3);
  ASSERT_TRUE(sofa1 && sofa2 && table);
  // Both sofas are placed, so none is held; the later count of 1 can only be the one that came
  // back.
  ASSERT_EQ(sofas->HeldQty, 0);
  Open();
  popup->AddFurnitureBox(sofa2);
  popup->AddFurnitureBox(table);
  // Read before confirming, because the check at the end compares against it.
  const int builds = nav()->BuildCount();
  // This only opens the question. The furniture is removed by the OnConfirm of the question's own
  // popup, further down.
  controller->OnConfirm();
  RunFrames(8);
  ASSERT_TRUE(Managers::UI().IsPopupVisible("DeleteFurnitureConfirm"));
  Managers::UI()
      .Popups()
      .Instance("Popup_DeleteFurnitureConfirm")
      ->GetComponent<Popup_DeleteFurnitureConfirm>()
      ->OnConfirm();
  RunFrames(20);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Sofa_01#1"}));
  EXPECT_EQ(sofas->HeldQty, 1);
  EXPECT_EQ(tables->HeldQty, 1);
  // The removed sofa's object is switched off as well as its row removed, while its twin stays in
  // the town.
  EXPECT_FALSE(sofa2->gameObject()->activeSelf());
  EXPECT_TRUE(sofa1->gameObject()->activeSelf());
  EXPECT_FALSE(Managers::UI().IsPopupVisible("DeleteFurnitureConfirm"));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("DeleteMode"));
  EXPECT_TRUE(housingPopup->ButtonsShown());
  EXPECT_TRUE(Managers::Game().Camera->CanDragMove);
  EXPECT_GT(nav()->BuildCount(), builds);  // navigation rebuilt over the freed cells

  // Confirming with nothing marked closes delete mode and changes nothing.
  housingPopup->OpenDeleteMode();
  RunFrames(10);
  // The question is asked even when nothing is marked, so the same two confirms are needed here.
  controller->OnConfirm();
  RunFrames(8);
  Managers::UI()
      .Popups()
      .Instance("Popup_DeleteFurnitureConfirm")
      ->GetComponent<Popup_DeleteFurnitureConfirm>()
      ->OnConfirm();
  RunFrames(8);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Sofa_01#1"}));
  EXPECT_FALSE(Managers::UI().IsPopupVisible("DeleteMode"));
}

TEST_F(DeleteModeTest, CancelAndTheBackKeyUnmarkEverythingAndTheQuestionsBackKeyKeepsDeleteMode) {
  Own("Sofa_01", 2);
  Furniture* a = Place("Sofa_01", 1);
  Furniture* b = Place("Sofa_01", 2);
  // Taken before any marking. Marks alone must not touch the records, so the rows have to equal
  // this after either way out.
  const std::vector<std::string> rows = Rows();
  // Both ways out run on the same two sofas, so the second pass also shows that the first left no
  // marks behind.
  for (const bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "cancel");
    Open();
    Eraser();
    popup->AddFurnitureBox(a);
    popup->AddFurnitureBox(b);
    // The question's back key only closes the question.
    controller->OnConfirm();
    RunFrames(8);
    // The question is on top, so it takes this back key. The one sent later, with the question
    // gone, reaches delete mode.
    engine::TouchInjector::BackKey();
    RunFrames(8);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("DeleteFurnitureConfirm"));
    ASSERT_TRUE(Managers::UI().IsPopupVisible("DeleteMode"));
    // Going back from the question loses no marks, so the player can carry on choosing.
    EXPECT_EQ(Marks({a, b}), (std::vector<bool>{true, true}));
    if (backKey)
      engine::TouchInjector::BackKey();
    else
      controller->OnCancle();
    RunFrames(8);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("DeleteMode"));
    EXPECT_FALSE(a->IsPendingDeletion);
    EXPECT_FALSE(b->IsPendingDeletion);
    EXPECT_TRUE(popup->SelectedFurnitureDict().empty());
    EXPECT_EQ(Rows(), rows);
    EXPECT_TRUE(housingPopup->ButtonsShown());
    EXPECT_TRUE(Managers::Game().Camera->CanDragMove);
    // The next opening starts with the camera tool.
    housingPopup->OnClose();
    // The housing popup is closed too, because Open() shows it afresh on the next pass.
    RunFrames(10);
  }
}

}  // namespace
