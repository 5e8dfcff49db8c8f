// Floor painting in the town: opening on a tile from the housing popup, strokes with the brush
// and the eraser, confirm replacing the saved tile of a key, cancel (with its question) showing
// the saved tiles again, the back key, and a fresh start at every opening.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "engine/input/Input.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/ui/Graphic.h"
#include "housing/HousingToolFixture.h"
#include "housing/paint/Box_FlatPaint.h"
#include "housing/paint/Btn_FlatPaintControl.h"
#include "housing/paint/FlatController.h"
#include "engine/ui/RecycleScrollView.h"
#include "housing/paint/FlatPaintBoxView.h"
#include "housing/paint/Popup_CancleConfirm.h"
#include "housing/paint/Popup_FlatPaint.h"
#include "housing/popups/FurnitureBoxView.h"
#include "housing/popups/Popup_Housing.h"
#include "state/ReadWriteJsonData.h"
#include "world/camera/CameraController.h"

namespace {

using housing_test::HousingToolTest;
using world_test::PlacementRow;

class FlatPaintTest : public HousingToolTest {
 protected:
  void SetUp() override {
    HousingToolTest::SetUp();
    Own("Tile_Wood", 0);
    Own("Tile_Stone", 0);
  }

  // Opens the housing popup and taps the floor-tile cell of a tile, as the player does.
  void OpenOn(const std::string& tile) {
    if (!housingPopup) {
      Managers::UI().ShowPopup("MainHousing");
      RunFrames(10);
      housingPopup = dynamic_cast<Popup_Housing*>(housing().HousingPopup);
      ASSERT_NE(housingPopup, nullptr);
    }
    housingPopup->SelectCategory("Flat", false);
    RunFrames(3);
    FurnitureBoxView* list = housingPopup->_furnitureBoxView;
    for (size_t i = 0; i < list->BoxList.size(); ++i)
      if (list->BoxList[i]->CodeName == tile) list->SetTarget(static_cast<int>(i));
    Box_Furniture* cell = list->CellOf(tile);
    ASSERT_NE(cell, nullptr) << tile;
    engine::ui::PointerEventData d;
    cell->OnPointerClick(d);
    RunFrames(10);
    engine::GameObject* object = Managers::UI().Popups().Instance("Popup_FlatPaint");
    ASSERT_NE(object, nullptr);
    paint = object->GetComponent<Popup_FlatPaint>();
    controller = object->GetComponent<FlatController>();
    ASSERT_NE(controller, nullptr);
  }
  // A saved floor tile of the town, shown on the grid.
  std::shared_ptr<Json_Client_PlacementFurniture> SavedTile(const std::string& name, IntVector2 at, int area = 12) {
    auto row = PlacementRow(name, -1, at, area);
    data().Client_PlacementFurnitureList.push_back(row);
    if (area == 12) housing().PlaceFlat(*row);
    return row;
  }
  engine::Tilemap* Outdoor() {
    return engine::GameObject::FindGlobal("Tilemaps/Tilemap_OutDoor")->GetComponent<engine::Tilemap>();
  }
  // The tile drawn on the top vertex of a flat centre ("" for none).
  std::string TileAt(IntVector2 centre) {
    engine::TilePtr tile = Outdoor()->GetTile({centre.x, centre.y + 1, 0});
    return tile ? tile->name : std::string();
  }
  std::vector<std::string> Flats() {
    std::vector<std::string> out;
    for (const auto& r : data().Client_PlacementFurnitureList)
      if (r->Layer == -1) out.push_back(r->Name + "@" + r->Key + "/" + std::to_string(r->PlacedAreaNum));
    return out;
  }
  bool Shown(const char* name) { return Managers::UI().IsPopupVisible(name); }
  // The floor tiles of the placement records' local dump, as Flats() shows the live ones.
  std::vector<std::string> SavedFlats() {
    std::vector<std::string> out;
    for (const auto& r :
         ParseRecordRows<Json_Client_PlacementFurniture>(testing_support::SavedRecordText(StorableDataType::PlacementFurniture)))
      if (r->Layer == -1) out.push_back(r->Name + "@" + r->Key + "/" + std::to_string(r->PlacedAreaNum));
    return out;
  }

  Popup_Housing* housingPopup = nullptr;
  Popup_FlatPaint* paint = nullptr;
  FlatController* controller = nullptr;
};

TEST_F(FlatPaintTest, OpeningOnATileScrollsTheListToItAndChoosesTheBrush) {
  for (int i = 0; i < 12; ++i) OwnRow("Tile_Extra" + std::to_string(i), 6, 0);
  OwnRow("Tile_Last", 6, 0);
  OpenOn("Tile_Last");
  EXPECT_EQ(housing().CurFilterType, FilterType::Flat);
  EXPECT_FALSE(housingPopup->ButtonsShown());
  FlatPaintBoxView* list = paint->_boxView;
  ASSERT_EQ(list->BoxList.size(), 15u);  // the owned floor tiles only, in record order
  EXPECT_EQ(list->BoxList.front()->CodeName, "Tile_Wood");
  EXPECT_EQ(list->TargetID(), 14);
  Box_FlatPaint* cell = list->CellOf("Tile_Last");
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsSelectedShown());
  EXPECT_EQ(controller->SelectedPaintBox(), cell);
  EXPECT_EQ(controller->CurControlType(), HousingToolType::PaintBrush);
  EXPECT_FALSE(Managers::Game().Camera->CanDragMove);
  // Exactly one cell shows the chosen mark.
  int marked = 0;
  for (Box_FlatPaint* c : list->Cells()) marked += c->gameObject()->activeSelf() && c->IsSelectedShown();
  EXPECT_EQ(marked, 1);
  // The list view holds cells only for the five tiles in its view: the cells of the tiles that
  // scrolled out were given back and taken again for the tiles coming in.
  engine::ui::RecycleScrollView* view = list->View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ShownIndices(), (std::vector<int>{10, 11, 12, 13, 14}));
  EXPECT_EQ(list->CurList().size(), 5u) << "five made at the opening, reused for the jump";
  EXPECT_EQ(list->PooledCount(), 0u);
  // The adapter's furniture-row form is not the floor-tile list's: it raises, and moves nothing.
  EXPECT_THROW(list->GotoBox(std::shared_ptr<Json_Client_Furniture>()), std::logic_error);
  EXPECT_THROW(list->GotoBox(data().Client_FurnitureList.front()), std::logic_error);
  RunFrames(2);
  EXPECT_EQ(list->TargetID(), 14);
  // The name form goes back to the first tile.
  list->GotoBox(std::string("Tile_Wood"));
  RunFrames(2);
  EXPECT_EQ(list->TargetID(), 0);
  EXPECT_EQ(view->ShownIndices(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(list->CurList().size(), 5u) << "and reused again on the way back";
  ASSERT_NE(list->CellOf("Tile_Wood"), nullptr);
}

TEST_F(FlatPaintTest, ToolButtonsSwitchTheToolTheCameraAndTheSprites) {
  OpenOn("Tile_Stone");
  struct Case {
    HousingToolType tool;
    bool cameraFollows;
  } cases[] = {{HousingToolType::CameraControl, true},
               {HousingToolType::EraserTool, false},
               {HousingToolType::PaintBrush, false}};
  for (const Case& c : cases) {
    controller->_btns[static_cast<size_t>(c.tool)]->OnSelected();
    EXPECT_EQ(controller->CurControlType(), c.tool);
    EXPECT_EQ(Managers::Game().Camera->CanDragMove, c.cameraFollows);
    for (Btn_FlatPaintControl* b : controller->_btns)
      EXPECT_EQ(b->_btnImage->sprite, b->_type == c.tool ? b->_on : b->_off);
  }
  // The camera tool ignores strokes.
  controller->ChangeState(HousingToolType::CameraControl);
  Tap({0, 3});
  EXPECT_TRUE(controller->PlacedFlatList().empty());
}

TEST_F(FlatPaintTest, PaintingACentreTwiceKeepsTheSecondAndConfirmReplacesOnlyThisRoomsTile) {
  SavedTile("Tile_Wood", {0, 3});
  SavedTile("Tile_Wood", {0, 3}, 1);  // the same key in Room_02: another room
  OpenOn("Tile_Stone");
  ASSERT_EQ(controller->PrevFlatList().size(), 1u);  // the town's tiles only
  Tap({0.4f, 3.2f});
  Tap({0.2f, 2.9f});
  ASSERT_EQ(controller->PlacedFlatList().size(), 1u);
  EXPECT_TRUE(controller->NeedConfirm());
  EXPECT_EQ(TileAt({0, 3}), "Tile_Stone");
  // A stroke off every area does nothing.
  Tap({300, 300});
  EXPECT_EQ(controller->PlacedFlatList().size(), 1u);

  Managers::UI().Popups().Instance("Popup_FlatPaint")->GetComponent<FlatController>()->Confirm();
  RunFrames(8);
  EXPECT_EQ(Flats(), (std::vector<std::string>{"Tile_Wood@X:0Y:3/1", "Tile_Stone@X:0Y:3/12"}));
  const auto& added = data().Client_PlacementFurnitureList.back();
  EXPECT_EQ(added->Index, 0);
  EXPECT_EQ(added->X, 0);
  EXPECT_EQ(added->Y, 3);
  EXPECT_FALSE(Shown("FlatPaint"));
  EXPECT_TRUE(housingPopup->ButtonsShown());
  EXPECT_TRUE(Managers::Game().Camera->CanDragMove);
  EXPECT_EQ(TileAt({0, 3}), "Tile_Stone");
}

TEST_F(FlatPaintTest, ADragPaintsEveryCentreItPassesAndTheEraserTakesSavedAndNewTiles) {
  SavedTile("Tile_Wood", {4, 1});
  OpenOn("Tile_Stone");
  Stroke({{-4, 1}, {-2, 1}, {0, -1}});
  std::vector<std::string> keys;
  for (const auto& t : controller->PlacedFlatList()) keys.push_back(t->Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"X:-4Y:1", "X:0Y:-1"}));
  controller->ChangeState(HousingToolType::EraserTool);
  // The press paints nothing; every drag event after it does.
  Stroke({{5, 1}, {4, 1}, {0, -1}});
  ASSERT_EQ(controller->PlacedFlatList().size(), 1u);
  EXPECT_EQ(controller->PlacedFlatList()[0]->Key, "X:-4Y:1");
  EXPECT_TRUE(Flats().empty());  // the saved tile left the records
  EXPECT_EQ(TileAt({4, 1}), "");
  EXPECT_EQ(TileAt({0, -1}), "");
  EXPECT_TRUE(grid().FlatSlotDict.at("X:4Y:1"));
}

struct CancelCase {
  const char* what;
  bool paints;   // something painted: the question comes first
  bool agree;    // the answer to the question
  bool backKey;  // cancelled by the back key instead of the button
};

void PrintTo(const CancelCase& c, std::ostream* out) { *out << c.what; }

class FlatPaintCancelTest : public FlatPaintTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(FlatPaintCancelTest, CancelShowsTheSavedTilesAgainAndAsksOnlyAfterPainting) {
  const CancelCase& c = GetParam();
  SavedTile("Tile_Wood", {0, 3});
  SavedTile("Tile_Wood", {4, 1});
  const std::vector<std::string> before = Flats();
  OpenOn("Tile_Stone");
  controller->ChangeState(HousingToolType::EraserTool);
  Tap({4, 1});  // erasing never asks
  if (c.paints) {
    controller->ChangeState(HousingToolType::PaintBrush);
    Tap({0, 3});
    Tap({-4, 1});
  }
  if (c.backKey)
    engine::TouchInjector::BackKey();
  else
    controller->TryCancle();
  RunFrames(8);
  ASSERT_EQ(Shown("CancleConfirm"), c.paints);
  if (c.paints) {
    auto* question = Managers::UI().Popups().Instance("Popup_CancleConfirm")->GetComponent<Popup_CancleConfirm>();
    c.agree ? question->Agree() : question->Disagree();
    RunFrames(8);
    EXPECT_FALSE(Shown("CancleConfirm"));
  }
  const bool cancelled = !c.paints || c.agree;
  EXPECT_EQ(Shown("FlatPaint"), !cancelled);
  EXPECT_EQ(housingPopup->ButtonsShown(), cancelled);
  if (!cancelled) return;
  EXPECT_EQ(Flats(), before);
  EXPECT_EQ(TileAt({0, 3}), "Tile_Wood");
  EXPECT_EQ(TileAt({4, 1}), "Tile_Wood");
  EXPECT_EQ(TileAt({-4, 1}), "");
  EXPECT_TRUE(grid().FlatSlotDict.at("X:-4Y:1"));
  EXPECT_FALSE(grid().FlatSlotDict.at("X:4Y:1"));
  EXPECT_EQ(housing().CurFilterType, FilterType::Flat);  // the filter of the tab painting began on
  EXPECT_TRUE(Managers::Game().Camera->CanDragMove);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlatPaintCancelTest,
                         testing::Values(CancelCase{"EraseOnly", false, false, false},
                                         CancelCase{"PaintedYes", true, true, false},
                                         CancelCase{"PaintedNo", true, false, false},
                                         CancelCase{"BackKeyEraseOnly", false, false, true},
                                         CancelCase{"BackKeyPaintedYes", true, true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(FlatPaintTest, APauseOrAQuitWhilePaintingSavesTheErasedTilesAndNoUnconfirmedPaint) {
  SavedTile("Tile_Wood", {0, 3});
  SavedTile("Tile_Wood", {4, 1});
  data().Save(StorableDataType::PlacementFurniture, false);
  const std::vector<std::string> before = Flats();
  OpenOn("Tile_Stone");
  controller->ChangeState(HousingToolType::EraserTool);
  Tap({4, 1});
  controller->ChangeState(HousingToolType::PaintBrush);
  Tap({-4, 1});
  ASSERT_EQ(Flats(), (std::vector<std::string>{"Tile_Wood@X:0Y:3/12"}));
  registry().IsDataload = true;
  // To the background and back: the save keeps the erased tile, the painting goes on without it.
  registry().OnApplicationPause(true);
  EXPECT_EQ(SavedFlats(), before);
  registry().OnApplicationPause(false);
  EXPECT_EQ(Flats(), (std::vector<std::string>{"Tile_Wood@X:0Y:3/12"}));
  EXPECT_TRUE(Shown("FlatPaint"));
  // The quit ends the painting unconfirmed: the erased tile is saved back, the painted one is not.
  registry().OnApplicationQuit();
  EXPECT_EQ(SavedFlats(), before);
}

TEST_F(FlatPaintTest, EveryOpeningStartsWithEmptyListsAndAFreshSnapshot) {
  OpenOn("Tile_Stone");
  Tap({0, 3});
  controller->Confirm();
  RunFrames(8);
  OpenOn("Tile_Wood");
  EXPECT_TRUE(controller->PlacedFlatList().empty());
  EXPECT_FALSE(controller->NeedConfirm());
  ASSERT_EQ(controller->PrevFlatList().size(), 1u);
  EXPECT_EQ(controller->PrevFlatList()[0]->Name, "Tile_Stone");
  EXPECT_EQ(controller->TileName(), "Tile_Wood");
  // Cancelling right away asks nothing and changes nothing.
  controller->TryCancle();
  RunFrames(8);
  EXPECT_FALSE(Shown("CancleConfirm"));
  EXPECT_EQ(Flats(), (std::vector<std::string>{"Tile_Stone@X:0Y:3/12"}));
}

}  // namespace
