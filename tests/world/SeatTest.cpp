// Seats and seat groups: accepted motions from the name, vacancy, the nearest seat under a point,
// seating and release, and dragging a character onto a seat or off the placement area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/SortingGroup.h"
#include "housing/HousingManager.h"
#include "world/CharacterFixture.h"
#include "world/ui/UI_CharacterStateSpeech.h"

namespace {

using engine::Vector2;

// A character whose every behaviour draw looks for a seat.
class SeatSeeker : public CharacterController {
 public:
  // Replaces the usual draw with a fixed one. Whenever such a character is sent back to its loop
  // it looks for a seat at once, which makes the outcome of a lost seat predictable.
  void StartBehaviour() override {
    ClearConversationLinks();
    StopBehaviour();
    FindSeat();
  }
};

// Keeps one finger down for the length of a test, over a camera made for it, because dropping a
// character depends on where the pointer is. Seats come from groups made by name, and the names
// decide which motions a seat accepts.
class SeatTest : public testing_support::CharacterTest {
 protected:
  Seat* SeatOf(SeatGroup* g, std::size_t i) { return g->Seats().at(i).Get(); }
  // Puts the pointer over a world point (the touch lands in the next frame).
  void PointAt(Vector2 world) {
    // Touches are given in screen coordinates, so the world point goes through the same camera the
    // game uses.
    const engine::Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    engine::TouchInjector::Move(0, {screen.x, screen.y});
    RunFrames(1);
  }
  void SetUp() override {
    CharacterTest::SetUp();
    camera = MakeMainCamera();
    const engine::Vector3 origin = camera->WorldToScreenPoint({0, 0, 0});
    // The finger goes down here, over the world origin, and stays down; PointAt merely moves this
    // touch 0.
    engine::TouchInjector::Down(0, {origin.x, origin.y});
    RunFrames(1);
  }
  engine::Camera* camera = nullptr;
};

TEST_F(SeatTest, TheNameListsTheMotionsAndTheArrayCheckTakesTheFirstAcceptedOne) {
  SeatGroup* bench = MakeSeatGroup("Bench", {0, 0}, {"Sit_Left/Sit_Right"});
  Seat* seat = SeatOf(bench, 0);
  EXPECT_EQ(seat->AnimList(), (std::vector<SpineAnim>{SpineAnim::Sit_Left, SpineAnim::Sit_Right}));
  // The caller's order decides, not the seat's. Sit is not accepted, so Sit_Right is the first
  // match, although the seat itself lists Sit_Left first.
  EXPECT_TRUE(seat->CheckCompatibility({SpineAnim::Sit, SpineAnim::Sit_Right, SpineAnim::Sit_Left}));
  EXPECT_EQ(seat->SelectedMotion, SpineAnim::Sit_Right);
  EXPECT_FALSE(seat->CheckCompatibility(SpineAnim::Sit));
  seat->Reserve(nullptr);
  EXPECT_TRUE(seat->CheckCompatibility(SpineAnim::Sit_Left));  // reserved still answers
  seat->State = SeatState::Using;
  EXPECT_FALSE(seat->CheckCompatibility(SpineAnim::Sit_Right));
  EXPECT_FALSE(seat->CheckCompatibility({SpineAnim::Sit_Right}));
  // Sit_Left comes from the last check that succeeded. The two refused checks on the used seat
  // left the choice alone.
  EXPECT_EQ(seat->SelectedMotion, SpineAnim::Sit_Left);
}

// Seat 0 is reserved, so the first search lands on seat 1 with Sit_Right, the first wanted motion
// it accepts. Once seat 1 is in use, the next search goes on to seat 2 with Sit.
TEST_F(SeatTest, TheVacancySearchPassesOverReservedAndUsedSeats) {
  SeatGroup* bench = MakeSeatGroup("Bench", {0, 0}, {"Sit", "Sit_Left/Sit_Right", "Sit"});
  SeatOf(bench, 0)->Reserve(nullptr);
  SeatOf(bench, 0)->SelectedMotion = SpineAnim::Sit;
  EXPECT_EQ(bench->FindVacantSeatForAnimation({SpineAnim::Walk, SpineAnim::Sit_Right, SpineAnim::Sit}), SeatOf(bench, 1));
  EXPECT_EQ(SeatOf(bench, 1)->SelectedMotion, SpineAnim::Sit_Right);
  EXPECT_EQ(SeatOf(bench, 0)->SelectedMotion, SpineAnim::Sit);
  SeatOf(bench, 1)->State = SeatState::Using;
  // Set to a motion the next search does not ask for. Seat 1 would accept the wanted Sit_Right, so
  // a search that tested it in passing would overwrite this value.
  SeatOf(bench, 1)->SelectedMotion = SpineAnim::Sit_Left;
  EXPECT_EQ(bench->FindVacantSeatForAnimation({SpineAnim::Sit_Right, SpineAnim::Sit}), SeatOf(bench, 2));
  EXPECT_EQ(SeatOf(bench, 1)->SelectedMotion, SpineAnim::Sit_Left);
  // Seat 2 is still vacant, since a search does not reserve what it finds; the result is null
  // because no seat here accepts the motion.
  EXPECT_EQ(bench->FindVacantSeatForAnimation({SpineAnim::Use_Swing}), nullptr);
  // Making the group was enough to register it with the housing manager, as one entry for its
  // three seats.
  EXPECT_EQ(Managers::Housing().SeatGroupList().size(), 1u);
}

TEST_F(SeatTest, TheNearestSeatMustBeCloserThanTwoUnitsAndTheFirstWinsATie) {
  SeatGroup* left = MakeSeatGroup("Left", {-1, 0}, {"Sit"});
  SeatGroup* right = MakeSeatGroup("Right", {1, 0}, {"Sit"});
  HousingManager& housing = Managers::Housing();
  // Both seats are 1 unit away, and the group made first wins. From 0.5 the distances are 1.5 and
  // 0.5, so the right seat is nearer.
  EXPECT_EQ(housing.GetNearestSeat({0, 0}), SeatOf(left, 0));
  EXPECT_EQ(housing.GetNearestSeat({0.5f, 0}), SeatOf(right, 0));
  EXPECT_EQ(housing.GetNearestSeat({3, 0}), nullptr);  // exactly 2.0 from the right seat
  // At 1.99 units the seat counts again, which pins the limit as strictly less than 2.
  EXPECT_EQ(housing.GetNearestSeat({2.99f, 0}), SeatOf(right, 0));
  housing.Clear();
  EXPECT_EQ(housing.GetNearestSeat({0, 0}), nullptr);
}

TEST_F(SeatTest, ReleaseRunsTheLeaveStepOnceAndPutsTheSitterAtTheLeavePoint) {
  SeatGroup* swing = MakeSeatGroup("Swing", {4, 4}, {"Use_Swing"});
  Seat* seat = SeatOf(swing, 0);
  // An offset from the seat, not a world point: the seat at (4, 4) puts the sitter down at (4, 2).
  seat->_disconnectedPos = {0, -2};
  CharacterController* c = MakeCharacter("Sitter", {0, 0});
  RunFrames(1);
  int left = 0;
  seat->OnDisconneted = [&] { ++left; };
  // Has to come before Connected: the check stores the selected motion, and seating the character
  // plays it.
  seat->CheckCompatibility(SpineAnim::Use_Swing);
  seat->Connected(c);
  EXPECT_EQ(seat->State, SeatState::Using);
  EXPECT_EQ(c->gameObject()->parent(), seat->gameObject());
  EXPECT_EQ(At(c), (Vector2{4, 4}));
  EXPECT_EQ(Playing(c), "Use_Swing_1");
  seat->Disconnected();
  EXPECT_EQ(seat->State, SeatState::Empty);
  EXPECT_EQ(c->gameObject()->parent(), nullptr);
  EXPECT_EQ(At(c), (Vector2{4, 2}));
  EXPECT_EQ(seat->SeatCharacter.Get(), nullptr);
  // The seat is already empty, so a second release must not run the leave step again; the counter
  // stays at 1.
  seat->Disconnected();
  EXPECT_EQ(left, 1);
}

TEST_F(SeatTest, ASeatedCharacterPutsTheSeatsOwnSortingGroupOnTheObjectLayer) {
  SeatGroup* bench = MakeSeatGroup("Bench", {2, 0}, {"Sit", "Sit_Left/Sit_Right"});
  Seat* plain = SeatOf(bench, 0);
  Seat* sided = SeatOf(bench, 1);
  // One seat brings its own group (kept), the other has none (one is made, once).
  auto* own = plain->gameObject()->AddComponent<engine::SortingGroup>();
  // Starts on another layer, so that the move to "Object" can be seen.
  own->sortingLayerName = "Default";
  CharacterController* a = MakeCharacter("A", {0, 0});
  CharacterController* b = MakeCharacter("B", {0, 0});
  RunFrames(1);
  plain->CheckCompatibility(SpineAnim::Sit);
  plain->Connected(a);
  EXPECT_EQ(own->sortingLayerName, "Object");
  EXPECT_EQ(plain->gameObject()->GetComponents<engine::SortingGroup>().size(), 1u);
  sided->CheckCompatibility(SpineAnim::Sit_Left);
  // Seating twice shows that the group made the first time is found and used again; otherwise the
  // seat would carry two.
  for (int i = 0; i < 2; ++i) {
    sided->Connected(b);
    sided->Disconnected();
  }
  const auto groups = sided->gameObject()->GetComponents<engine::SortingGroup>();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0]->sortingLayerName, "Object");
}

TEST_F(SeatTest, ADropOnASeatReservedByAWalkerTakesItAndSendsTheWalkerBackToItsLoop) {
  SeatGroup* bench = MakeSeatGroup("Bench", {6, 0}, {"Sit"});
  Seat* seat = SeatOf(bench, 0);
  // The walker starts 12 units from the seat. Half a second later it is still on its way, so the
  // seat is reserved but not yet in use when the other character is dropped.
  CharacterController* walker = MakeCharacter<SeatSeeker>("Walker", {-6, 0}, 1);
  CharacterController* carried = MakeCharacter("Carried", {0, 3});
  RunFrames(1);
  walker->FindSeat();
  ASSERT_EQ(walker->CurrentSeat(), seat);
  ASSERT_EQ(walker->State, CharacterState::PlayingWithFurniture);
  RunFor(0.5);

  carried->StartDrag();
  EXPECT_EQ(carried->SortingLayer(), CharacterController::kDragLayer);
  EXPECT_EQ(Playing(carried), "Picking");
  ASSERT_NE(carried->StateSpeech(), nullptr);
  EXPECT_FALSE(carried->StateSpeech()->gameObject()->activeSelf());
  // The pointer is moved first because the touch takes a frame to arrive. The speech bubble,
  // hidden when the drag starts, appears once the character is dragged near the seat.
  PointAt({6.5f, 0});
  carried->Dragging({6.5f, 1});
  EXPECT_TRUE(carried->StateSpeech()->gameObject()->activeSelf());
  carried->EndDrag(true);
  EXPECT_EQ(seat->State, SeatState::Using);
  EXPECT_EQ(seat->SeatCharacter.Get(), carried);
  EXPECT_EQ(carried->SortingLayer(), 3);
  EXPECT_FALSE(carried->StateSpeech()->gameObject()->activeSelf());
  // The walker looked again at once and found the seat taken.
  EXPECT_EQ(walker->CurrentSeat(), nullptr);
  EXPECT_EQ(walker->State, CharacterState::Moving);
  EXPECT_EQ(Playing(carried), "Sit_2");  // the chain "1/2(0)": intro then its second part
  // Gives the walker time to try again: it must neither push out the new sitter nor hold on to its
  // old reservation.
  RunFor(0.5);
  EXPECT_EQ(seat->SeatCharacter.Get(), carried);
  EXPECT_EQ(walker->CurrentSeat(), nullptr);
}

TEST_F(SeatTest, ADropOutsideThePlacementAreaGoesToTheNearestWalkableCellWithDust) {
  // From the drop at (5, 2) this cell is about 1.4 units away and the other about 13, so the
  // result shows that the distance was compared.
  finder->AddWalkablePosition({4, 1});
  finder->AddWalkablePosition({-8, 3});
  CharacterController* carried = MakeCharacter("Carried", {0, 0});
  RunFrames(1);
  carried->StartDrag();
  PointAt({9, 9});
  carried->Dragging({5, 2});
  const auto* dust = Managers::Effect().ParticleList(EffectType::DisappearDust);
  // The list may not exist before the first dust of this kind, so a missing list counts as zero,
  // and it is fetched again after the drop.
  const std::size_t before = dust ? dust->size() : 0;
  carried->EndDrag(false);
  EXPECT_EQ(At(carried), (Vector2{4, 1}));
  dust = Managers::Effect().ParticleList(EffectType::DisappearDust);
  ASSERT_NE(dust, nullptr);
  EXPECT_GT(dust->size(), before);
  EXPECT_NE(carried->State, CharacterState::Selected);

  // A valid drop on no seat stays where it was dropped.
  carried->StartDrag();
  carried->Dragging({7, 7});
  carried->EndDrag(true);
  EXPECT_NEAR(At(carried).x, 7, 0.5f);
}

TEST_F(SeatTest, DisablingAGroupSendsItsSitterBackToItsLoop) {
  SeatGroup* bench = MakeSeatGroup("Bench", {2, 0}, {"Sit"});
  // Stands right at the seat, so two frames are enough for it to arrive and sit down.
  CharacterController* c = MakeCharacter("Sitter", {2, 0});
  RunFrames(1);
  c->FindSeat();
  RunFrames(2);
  ASSERT_EQ(SeatOf(bench, 0)->SeatCharacter.Get(), c);
  // Disabling has to undo the link from both sides: the seat becomes empty, the character forgets
  // its seat, and its object leaves the group's hierarchy. Otherwise the character would stay a
  // child of disabled furniture.
  bench->Disable();
  EXPECT_EQ(SeatOf(bench, 0)->State, SeatState::Empty);
  EXPECT_EQ(c->CurrentSeat(), nullptr);
  EXPECT_EQ(c->gameObject()->parent(), nullptr);
}

}  // namespace
