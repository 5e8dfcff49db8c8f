// Housing mode by scripted touches: new furniture from an inventory cell, the ghost's snapping and
// its tolerance off the area, moves, returns, flips, the pooled record, a move pending when the
// mode closes, and the looks while a ghost shows.
#include "housing/HousingFixture.h"

#include <algorithm>
#include <set>

#include "core/ObserverManager.h"
#include "support/LevelUpMissionProbe.h"
#include "support/AccumulationProbe.h"
#include "engine/render/SpriteRenderer.h"
#include "housing/furniture/Seat.h"
#include "housing/furniture/SeatGroup.h"
#include "world/grid/GridManager.h"

namespace housing_test {
namespace {

class HousingPlacementTest : public HousingTest {
 protected:
  // A furniture placed at a cell without a ghost, its drop-in finished.
  Furniture* PlaceAt(const std::string& name, IntVector2 cell) {
    // The 9999 is just a placeholder: the record receives the smallest free number when placed.
    // The position in the row does not matter either, since the cell is passed separately.
    Furniture* f = housing().PlaceFurniture(PlacementRow(name, 2, {0, 0}, 9999), cell);
    RunFrames(30);
    return f;
  }
  // The grid stores true for a free cell, so taken means present and false. A cell the grid does
  // not know is not taken, and expecting false also passes outside the land.
  bool Taken(IntVector2 cell) {
    auto it = grid().NormallySlotDict.find(Converter::CellKey(cell));
    return it != grid().NormallySlotDict.end() && !it->second;
  }
  // A floor cell of the land where the footprint fits unflipped and flipped.
  IntVector2 FitsBothWays(const std::string& name) {
    // Flipping in place needs room for both facings, so the first floor cell that fits both is
    // used. If there is none, a failure is recorded and a default cell returned.
    auto row = PlacementRow(name, 2, {0, 0});
    for (IntVector2 c : grid().FloorSlotList)
      if (grid().CommonFits(c, row->GetFits(false), 2) == GhostRangeState::Fitness &&
          grid().CommonFits(c, row->GetFits(true), 2) == GhostRangeState::Fitness)
        return c;
    ADD_FAILURE() << "no cell fits " << name << " both ways";
    return {};
  }
  std::vector<int> Indexes() {
    std::vector<int> out;
    for (const auto& r : data().Client_PlacementFurnitureList) out.push_back(r->Index);
    return out;
  }
  using Converter = Murkhollow::Housing::Converter;
};

TEST_F(HousingPlacementTest, APlacedSofaOffersItsSeatsToTheTownUntilItGoesBack) {
  Own("Sofa_01", 1);
  Furniture* sofa = PlaceAt("Sofa_01", FitsBothWays("Sofa_01"));
  ASSERT_NE(sofa, nullptr);
  // Searches anew at each call, because the group should be gone after the return. A handle may no
  // longer lead to an object, hence the null check before asking for its furniture.
  const auto groupOfSofa = [&]() -> SeatGroup* {
    for (const auto& h : housing().GetSeatGroupsIfExists(HousingLocation::OutDoor))
      if (SeatGroup* g = h.Get(); g && g->GetFurniture() == sofa) return g;
    return nullptr;
  };
  SeatGroup* seats = groupOfSofa();
  ASSERT_NE(seats, nullptr);
  ASSERT_EQ(seats->Seats().size(), 2u);
  Seat* sides = seats->Seats()[0].Get();
  EXPECT_EQ(sides->AnimList(), (std::vector<SpineAnim>{SpineAnim::Sit_Left, SpineAnim::Sit_Right}));
  EXPECT_EQ(seats->Seats()[1].Get()->AnimList(), (std::vector<SpineAnim>{SpineAnim::Sit}));
  EXPECT_EQ(housing().GetNearestSeat(sides->transform().position().xy()), sides);
  // TryRevert acts on the selected furniture, so the sofa has to be selected first.
  housing().SelectFurniture(sofa, false);
  housing().TryRevert();
  RunFrames(2);
  EXPECT_EQ(groupOfSofa(), nullptr);
}

TEST_F(HousingPlacementTest, ALandNotBoughtYetTakesNoFurniture) {
  // OutDoor_03 (-8, 5) is not bought; its mask reaches over the bought OutDoor_01 at (-4, 4).
  auto owned = Own("Table_03", 2);
  struct Case {
    // The furniture appears 2 units above the finger. (-4, 2) therefore aims at (-4, 4), on bought
    // land but under the other land's mask; (-10, 3) aims at (-10, 5) on the unbought land; (0,
    // -2) aims at the free cell (0, 0).
    engine::Vector2 finger;
    bool placed;
  };
  for (const Case c : {Case{{-4, 2}, false}, Case{{-10, 3}, false}, Case{{0, -2}, true}}) {
    auto* box = engine::GameObject::Create("Box")->AddComponent<BoxProbe>();
    box->data = PlacementRow("Table_03", 2, {0, 0}, 9999);
    // Counted inside the loop, so each case is judged by its own change.
    const size_t before = data().Client_PlacementFurnitureList.size();
    Down(c.finger);
    controller->SelectFurnitureBox(box);
    RunFrames(1);
    Up();
    // A refused release can leave the ghost waiting, and it has to be gone before the next case
    // starts its own drag.
    if (housing().GhostActivated()) housing().TryRevert();
    RunFrames(2);
    EXPECT_EQ(data().Client_PlacementFurnitureList.size(), before + (c.placed ? 1 : 0)) << c.finger.x;
    for (const auto& row : data().Client_PlacementFurnitureList) EXPECT_EQ(row->PlacedAreaNum, 12) << c.finger.x;
  }
  EXPECT_EQ(owned->HeldQty, 1);
}

TEST_F(HousingPlacementTest, ADragFromTheInventoryPlacesANewFurnitureWithTheSmallestFreeIndex) {
  auto owned = Own("Table_03", 2);
  // Numbers 1, 2 and 4 are in use, so the new row must take 3 and not 5, although it is added at
  // the end of the list.
  for (int i : {1, 2, 4}) Listed("Sofa_01", i);
  auto* box = engine::GameObject::Create("Box")->AddComponent<BoxProbe>();
  box->data = PlacementRow("Table_03", 2, {0, 0}, 9999);
  Down({0, -2});
  controller->SelectFurnitureBox(box);
  ASSERT_TRUE(housing().GhostActivated());
  EXPECT_TRUE(box->selected);
  const engine::Vector3 spawn = ghost().transform().position();  // 2 units above the finger
  EXPECT_NEAR(spawn.x, 0, 1e-4);
  EXPECT_NEAR(spawn.y, 0, 1e-4);
  RunFrames(1);
  EXPECT_TRUE(housing().IsPlacementable());
  EXPECT_EQ(housing().GridPosition(), (IntVector2{0, 0}));
  EXPECT_EQ(ghost()._renderer->color, ghost()._whiteColor);

  const int builds = nav()->BuildCount();
  Up();
  EXPECT_FALSE(housing().GhostActivated());
  ASSERT_EQ(data().Client_PlacementFurnitureList.size(), 4u);
  const auto& row = data().Client_PlacementFurnitureList.back();
  EXPECT_EQ(row->Index, 3);
  EXPECT_EQ(row->Name, "Table_03");
  EXPECT_EQ(row->PlacedAreaNum, 12);
  EXPECT_EQ(row->Key, "X:0Y:0");
  EXPECT_EQ(owned->HeldQty, 1);
  // The plain report; the running total takes the accumulation road, which raises no progress event.
  EXPECT_EQ(Count("Deploy_Furniture"), 1);
  EXPECT_EQ(Count("Deploy_Count"), 1);
  EXPECT_EQ(Count("Player_House_Deploy"), 0);
  // The footprint of Table_03 is its own cell and the three at (2, 1), (-2, 1) and (0, 2) from it.
  for (IntVector2 c : {IntVector2{0, 0}, {2, 1}, {-2, 1}, {0, 2}}) EXPECT_TRUE(Taken(c));
  ASSERT_EQ(housing().GetAllFurnitureList().size(), 1u);
  EXPECT_EQ(housing().GetAllFurnitureList()[0]->ClientData, row);
  // The navigation rebuild is delayed: nothing after nine frames, exactly one after eleven.
  RunFrames(9);
  EXPECT_EQ(nav()->BuildCount(), builds);
  RunFrames(2);
  EXPECT_EQ(nav()->BuildCount(), builds + 1);
}

// A removal sends the new, lower count of placed furniture straight to the level-up missions: the
// hub's other receivers (the guide mission; an achievement stands in here) keep what they reached.
TEST_F(HousingPlacementTest, ARemovalTellsOnlyTheLevelUpMissionsTheLowerCount) {
  for (int i : {1, 2, 3}) Listed("Sofa_01", i);
  testing_support::AccumulationProbe deployed("Deploy_Furniture");
  testing_support::LevelUpMissionProbe levelUps("Deploy_Furniture");
  // A copy, not a reference into the list: the row it was taken from is about to be removed.
  const Json_Client_PlacementFurniture removed = *data().Client_PlacementFurnitureList.back();
  housing().RemovePlacementFurniture(removed);
  EXPECT_EQ(data().Client_PlacementFurnitureList.size(), 2u);
  EXPECT_EQ(levelUps.Count(), 2) << "the level-up missions have the new count";
  EXPECT_EQ(deployed.Last(), testing_support::AccumulationProbe::kNothing);
}

TEST_F(HousingPlacementTest, AReleaseOnATakenCellKeepsTheGhostWaiting) {
  Own("Table_03", 2);
  PlaceAt("Table_03", {0, 0});
  const std::size_t rows = data().Client_PlacementFurnitureList.size();
  DragFromBox("Table_03", {0, -2});
  // A finger at (0, -2) puts the ghost on (0, 0), where the first table already stands.
  EXPECT_EQ(housing().GridPosition(), (IntVector2{0, 0}));
  EXPECT_EQ(ghost()._renderer->color, ghost()._redColor);
  Up();
  EXPECT_TRUE(housing().GhostActivated());
  EXPECT_EQ(data().Client_PlacementFurnitureList.size(), rows);
  // Presses are ignored while the ghost waits.
  Down({0, 1});
  // The press lands on the placed table, and the same press at (0, 1) selects it in the move test
  // below. Here it must select nothing.
  EXPECT_EQ(controller->SelectedFurniture(), nullptr);
}

TEST_F(HousingPlacementTest, TheGhostKeepsItsAreaUpToSixUnitsThenTurnsRedAndIsDroppedWithNoChange) {
  auto owned = Own("Table_03", 2);
  DragFromBox("Table_03", {0, -2});
  ASSERT_NE(housing().NearestArea(), nullptr);
  Move({0, -6});  // the ghost 4 units below the land's last cell (0, 0): still attached
  EXPECT_TRUE(housing().IsPlacementable());
  EXPECT_NE(housing().NearestArea(), nullptr);
  Move({0, -10});  // 8 units off
  EXPECT_FALSE(housing().IsPlacementable());
  EXPECT_EQ(housing().NearestArea(), nullptr);
  EXPECT_EQ(housing().CurAreaTag, AreaTagType::None);
  EXPECT_EQ(ghost()._renderer->color, ghost()._redColor);
  // Off every area the release drops the ghost instead of keeping it. The new table had not left
  // the inventory yet, so both copies are still held.
  Up();
  EXPECT_FALSE(housing().GhostActivated());
  EXPECT_TRUE(data().Client_PlacementFurnitureList.empty());
  EXPECT_EQ(owned->HeldQty, 2);
}

TEST_F(HousingPlacementTest, APressAndADragMovesAPlacedFurnitureAndOffEveryAreaReturnsIt) {
  auto owned = Own("Table_03", 2);
  Furniture* f = PlaceAt("Table_03", {0, 0});
  ASSERT_NE(f, nullptr);
  const int index = f->ClientData->Index;
  // A sofa row shares the table's number, so returning the table must not pick its row by number
  // alone. This row has to be the one left at the end.
  auto sameIndexOtherName = Listed("Sofa_01", index);
  // Placing the table was reported; clearing the list lets the check below prove that a move
  // reports nothing.
  reports.clear();

  Down({0, 1});
  EXPECT_EQ(controller->SelectedFurniture(), f);
  Move({0, 1.2f});  // not beyond 0.3
  EXPECT_FALSE(housing().GhostActivated());
  Move({-2, -3});  // the ghost over (-2, -1)
  ASSERT_TRUE(housing().GhostActivated());
  EXPECT_EQ(housing().RelocationFurniture.Get(), f);
  // The furniture is hidden while its ghost stands in for it, and shown again on release.
  EXPECT_FALSE(f->gameObject()->activeSelf());
  Up();
  EXPECT_TRUE(f->gameObject()->activeSelf());
  EXPECT_EQ(f->ClientData->Index, index);
  EXPECT_EQ((IntVector2{f->ClientData->X, f->ClientData->Y}), (IntVector2{-2, -1}));
  EXPECT_TRUE(Taken({-2, -1}));
  // (2, 1) is tested because it belongs to the old place alone. From (-2, -1) the table covers
  // (-2, -1), (0, 0), (-4, 0) and (-2, 1), so its former main cell is still taken.
  EXPECT_FALSE(Taken({2, 1}));
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(owned->HeldQty, 1);

  RunFrames(30);
  Down({-2, 0});
  Move({-2, -0.5f});
  ASSERT_TRUE(housing().GhostActivated());
  // The ghost is now at (0, -10), ten units from the land's last cell and past the limit of six.
  // For furniture already placed, a release here gives it back to the inventory, so 1 held becomes
  // 2.
  Move({0, -12});
  Up();
  EXPECT_FALSE(housing().GhostActivated());
  EXPECT_FALSE(f->gameObject()->activeSelf());
  EXPECT_EQ(owned->HeldQty, 2);
  ASSERT_EQ(data().Client_PlacementFurnitureList.size(), 1u);
  EXPECT_EQ(data().Client_PlacementFurnitureList[0], sameIndexOtherName);
  EXPECT_FALSE(Taken({-2, -1}));
}

TEST_F(HousingPlacementTest, APooledFurnitureNeverReusesARecordThatIsListedOrANumberThatIsHeld) {
  Own("Table_03", 5);
  for (int i : {1, 2, 4}) Listed("Sofa_01", i);
  Furniture* first = PlaceAt("Table_03", {0, 0});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ClientData->Index, 3);
  housing().Revert(first);
  // Number 3 goes to another record meanwhile (a layout page, a load).
  Listed("Sofa_01", 3);
  // The pooled object last carried number 3, which a sofa has taken since. With 1 to 4 in use it
  // must get 5.
  Furniture* again = PlaceAt("Table_03", {0, 0});
  ASSERT_EQ(again, first);  // the pooled object
  EXPECT_EQ(again->ClientData->Index, 5);

  // Hidden without its record leaving the list: the next placement takes a fresh record.
  auto kept = again->ClientData;
  again->DisableOnly();
  // Hiding leaves the cells occupied in this set-up, so they are freed by hand: the table at (-2,
  // -1) also needs (0, 0).
  grid().Vacant(*kept);
  Furniture* third = PlaceAt("Table_03", {-2, -1});
  ASSERT_EQ(third, first);
  EXPECT_NE(third->ClientData, kept);
  // Had the pooled object written into its old record, the listed row would now say (-2, -1).
  EXPECT_EQ((IntVector2{kept->X, kept->Y}), (IntVector2{0, 0}));
  std::vector<int> indexes = Indexes();
  // A set drops duplicates, so equal sizes mean that no two rows share a number.
  EXPECT_EQ(std::set<int>(indexes.begin(), indexes.end()).size(), indexes.size());
  EXPECT_EQ(third->ClientData->Index, 6);
}

TEST_F(HousingPlacementTest, FlipInPlaceElseToTheNearestFittingCellElseAToast) {
  Own("Sofa_05", 3);
  const IntVector2 c = FitsBothWays("Sofa_05");  // (0, 0) (2, 1) (2, -1), flipped (-2, 1) (-2, -1)
  Furniture* f = PlaceAt("Sofa_05", c);
  ASSERT_NE(f, nullptr);
  // Placing leaves the furniture selected, and Flip works on the selection.
  ASSERT_EQ(housing().SelectedFurniture(), f);
  // An offset of 1.5 to the right makes the mirroring visible: after the flip the buttons must
  // stand at c.x - 1.5, and a second flip must bring them back exactly.
  f->_pointerPos = {1.5f, 2, 0};
  const engine::Vector3 buttons = f->GetContolButtonPostion();
  housing().Flip();
  EXPECT_TRUE(f->ClientData->Flip);
  EXPECT_EQ(f->transform().localScale().x, -1);
  EXPECT_TRUE(Taken({c.x - 2, c.y + 1}));
  EXPECT_FALSE(Taken({c.x + 2, c.y + 1}));
  EXPECT_EQ(f->GetContolButtonPostion().x, c.x - 1.5f);
  housing().Flip();
  EXPECT_FALSE(f->ClientData->Flip);
  EXPECT_EQ(f->transform().localScale().x, 1);
  EXPECT_EQ(f->GetContolButtonPostion(), buttons);
  EXPECT_EQ((IntVector2{f->ClientData->X, f->ClientData->Y}), c);

  // (-2, 1) taken: the flipped footprint goes to the nearest cell where it fits.
  grid().NormallySlotDict[Converter::CellKey(c.x - 2, c.y + 1)] = false;
  housing().Flip();
  EXPECT_TRUE(f->ClientData->Flip);
  // Kept as a copy, to show later that the failed flip did not move the furniture.
  const IntVector2 moved{f->ClientData->X, f->ClientData->Y};
  EXPECT_NE(moved, c);
  EXPECT_EQ(f->transform().position(), Converter::GridToWorld(moved));
  EXPECT_TRUE(Taken(moved));

  // Nowhere to go: the facing and the cell stay, and the toast says so.
  for (auto& [key, free] : grid().NormallySlotDict) free = false;
  housing().Flip();
  EXPECT_TRUE(f->ClientData->Flip);
  EXPECT_EQ((IntVector2{f->ClientData->X, f->ClientData->Y}), moved);
  // Exactly one message: the flips that found room raised none.
  EXPECT_EQ(toast->messages, (std::vector<std::string>{"주위에 공간이 부족해요!"}));
}

TEST_F(HousingPlacementTest, AMovePendingWhenTheModeClosesGoesBackToItsStartCellShownAndOccupying) {
  Own("Table_03", 2);
  Furniture* f = PlaceAt("Table_03", {0, 0});
  grid().NormallySlotDict["X:-2Y:-1"] = false;  // blocks the cell the move ends on
  Down({0, 1});
  Move({0, -0.5f});
  ASSERT_TRUE(housing().GhostActivated());
  // Changed on the record itself during the move, so closing the mode must restore the facing the
  // move began with, not just the cell.
  f->ClientData->Flip = true;  // a facing changed while hovering
  Move({-2, -3});
  Up();
  ASSERT_TRUE(housing().GhostActivated());  // waits on the blocked cell
  // A move frees its start cells while the ghost is out, so going back has to occupy them again;
  // all four are checked below.
  EXPECT_FALSE(Taken({0, 0}));

  housing().EndHousing();
  EXPECT_FALSE(housing().GhostActivated());
  EXPECT_FALSE(housing().IsHousing);
  EXPECT_TRUE(f->gameObject()->activeSelf());
  EXPECT_FALSE(f->ClientData->Flip);
  EXPECT_EQ(f->transform().localScale().x, 1);
  EXPECT_EQ((IntVector2{f->ClientData->X, f->ClientData->Y}), (IntVector2{0, 0}));
  for (IntVector2 c : {IntVector2{0, 0}, {2, 1}, {-2, 1}, {0, 2}}) EXPECT_TRUE(Taken(c));
  EXPECT_EQ(f->Area(), housing().GetAllFurnitureList()[0]->Area());
}

TEST_F(HousingPlacementTest, FurnitureIsHalfTransparentWhileAGhostShowsUnlessTheGridViewIsOn) {
  Own("Table_03", 3);
  Furniture* f = PlaceAt("Table_03", {0, 0});
  auto* sprite = f->VisualRoot()->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  DragFromBox("Table_03", {-6, -2});
  EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, 0.5f}));
  housing().DisableGhost(false);
  EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, 1}));

  housing().IsGridViewON = true;
  f->SetDeletion();
  EXPECT_EQ(sprite->color, (engine::Color{1, 0, 0, 1}));
  // The event is raised by hand, with no drag, to test the furniture's reaction to it alone. Half
  // transparency here would overwrite the red deletion mark.
  ObserverManager::Raise(Managers::Observer().eGhostEnabled);
  EXPECT_EQ(sprite->color, (engine::Color{1, 0, 0, 1}));  // untouched with the grid view on
  housing().IsGridViewON = false;
  // The half-transparent look is applied before the mark is cleared, so ClearDeletion has to bring
  // back full opacity as well as the white colour.
  f->SetTranslucentHousingObject();
  f->ClearDeletion();
  EXPECT_EQ(sprite->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(f->IsPendingDeletion);
}

}  // namespace
}  // namespace housing_test
