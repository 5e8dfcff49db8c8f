// Housing mode in the player's house: a wall furniture takes the facing of the wall it lands on,
// shows its control buttons without the flip button, and the house placement is reported.
#include "housing/HousingFixture.h"

#include "engine/animation/Animator.h"
#include "housing/UI_FurnitureController.h"
#include "housing/furniture/SeatGroup.h"
#include "housing/furniture/Furniture_Mat.h"
#include "housing/furniture/Furniture_Pond.h"

namespace housing_test {
namespace {

// Exercises furniture in the PlayerHouse scene, partly through scripted touches and partly on
// components built by hand. In the drag test the press opens a ghost, each move updates the area
// and the facing, and the release writes the placement row that the asserts read. The other tests
// call Init with a placement row first and then drive the furniture's methods directly, checking
// props, animator states and the housing manager's seat lists per room.
class HouseWallTest : public HousingTest {
 protected:
  std::string SceneName() const override { return "PlayerHouse"; }
};

TEST_F(HouseWallTest, AWallFurnitureTakesTheFacingOfTheWallItLandsOn) {
  auto owned = Own("Clock_01", 2);
  // Layer 0 replaces the helper's default of 2, and the placed row is expected to keep it.
  BoxProbe* box = DragFromBox("Clock_01", {-4, 13}, 0);  // the ghost over the left wall
  ASSERT_TRUE(housing().GhostActivated());
  EXPECT_EQ(housing().CurAreaTag, AreaTagType::LeftWallArea);
  EXPECT_TRUE(box->data->Flip);
  // The facing is worked out again during the drag, not only on release: the cell's record goes
  // from flipped to unflipped here and back again on the return.
  Move({4, 13});  // over the right wall
  EXPECT_EQ(housing().CurAreaTag, AreaTagType::RightWallArea);
  EXPECT_FALSE(box->data->Flip);
  Move({-4, 13});
  Up();
  // The size is asserted first because the next line reads element 0.
  ASSERT_EQ(data().Client_PlacementFurnitureList.size(), 1u);
  const auto& row = data().Client_PlacementFurnitureList[0];
  EXPECT_TRUE(row->Flip);
  EXPECT_EQ(row->PlacedAreaNum, 4);  // LeftWall_01
  EXPECT_EQ(row->Layer, 0);
  // Two copies were held and one now stands on the wall.
  EXPECT_EQ(owned->HeldQty, 1);
  // Crossing between the walls reports nothing extra; one release gives one report under each key.
  EXPECT_EQ(Count("Player_House_Deploy"), 1);
  EXPECT_EQ(Count("Deploy_Count"), 1);
  UI_FurnitureController* buttons = housing().ControlUI.Get();
  ASSERT_NE(buttons, nullptr);
  EXPECT_TRUE(buttons->IsShown());
  EXPECT_FALSE(buttons->FlipButtonEnabled());
  // A second drag remembers the wall's facing on the cell's record.
  EXPECT_TRUE(box->data->Flip);
}

TEST_F(HouseWallTest, AMatHidesThePropOfTheMotionInUseAndAPondRestartsOnlyWhenIdle) {
  engine::GameObject* go = engine::GameObject::Create("Mat");
  auto* mat = go->AddComponent<Furniture_Mat>();
  mat->_props01 = engine::GameObject::Create("Prop01", go);
  mat->_props02 = engine::GameObject::Create("Prop02", go);
  mat->Init(PlacementRow("Mat_01", 2, {0, 10}, 0));
  // The second motion hides only the second prop; going idle with the same motion brings it back.
  mat->PlayInteraction(nullptr, SpineAnim::Use_Mat02);
  EXPECT_TRUE(mat->_props01->activeSelf());
  EXPECT_FALSE(mat->_props02->activeSelf());
  mat->PlayIdle(nullptr, SpineAnim::Use_Mat02);
  EXPECT_TRUE(mat->_props02->activeSelf());

  engine::GameObject* pondObject = engine::GameObject::Create("Pond");
  auto* pond = pondObject->AddComponent<Furniture_Pond>();
  auto* water = engine::GameObject::Create("Water", pondObject)->AddComponent<engine::Animator>();
  water->states = {{"Idle", 1}, {"Idle_3", 1}, {"Play", 1}};
  pond->_animators = {engine::Handle<engine::Animator>(water)};
  pond->Init(PlacementRow("Pond_01", 2, {0, 10}, 0));
  pond->PlayInteraction(nullptr, SpineAnim::Use_Pond);
  // Selecting the pond while it is in use must not interrupt "Play". The same call after PlayIdle
  // does switch the state, to "Idle_3".
  pond->Selected();
  EXPECT_EQ(water->currentStateName(), "Play");
  pond->PlayIdle(nullptr, SpineAnim::Use_Pond);
  pond->Selected();
  EXPECT_EQ(water->currentStateName(), "Idle_3");
}

}  // namespace
}  // namespace housing_test

namespace housing_test {
namespace {

class SeatGroupRoomTest : public HousingTest {
 protected:
  std::string SceneName() const override { return "PlayerHouse"; }
};

TEST_F(SeatGroupRoomTest, ShownFurnitureRegistersItsSeatGroupByTheRoomOfItsArea) {
  auto make = [](const char* name, int area) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::GameObject::Create("Renderer", go);
    // The seat group sits on the same object as the furniture, and both pointers are returned so
    // that list entries can be compared by identity.
    auto* seats = go->AddComponent<SeatGroup>();
    auto* f = go->AddComponent<Furniture>();
    f->Init(PlacementRow("Sofa_01", 2, {0, 10}, area));
    return std::pair{f, seats};
  };
  auto [sofa, sofaSeats] = make("Sofa", 8);  // RightWall_01: the first room
  // Area 9999 files the bench under OutDoor, even though the scene is the house.
  auto [bench, benchSeats] = make("Bench", 9999);
  sofa->EnableOnly();
  bench->EnableOnly();
  // This reference is read before the lists change again; the later checks ask the manager anew.
  const auto& room = housing().GetSeatGroupsIfExists(HousingLocation::Room_01);
  ASSERT_EQ(room.size(), 1u);
  EXPECT_EQ(room[0].Get(), sofaSeats);
  ASSERT_EQ(housing().GetSeatGroupsIfExists(HousingLocation::OutDoor).size(), 1u);
  EXPECT_EQ(housing().GetSeatGroupsIfExists(HousingLocation::OutDoor)[0].Get(), benchSeats);
  // A room where nothing was registered answers with an empty list.
  EXPECT_TRUE(housing().GetSeatGroupsIfExists(HousingLocation::Room_02).empty());
  sofa->EnableOnly();  // shown again: still once
  EXPECT_EQ(housing().GetSeatGroupsIfExists(HousingLocation::Room_01).size(), 1u);
  // Hiding takes the sofa's group out of its room. The bench is never hidden, so its list is
  // emptied by Clear alone.
  sofa->DisableOnly();
  EXPECT_TRUE(housing().GetSeatGroupsIfExists(HousingLocation::Room_01).empty());
  housing().Clear();
  EXPECT_TRUE(housing().GetSeatGroupsIfExists(HousingLocation::OutDoor).empty());
}

}  // namespace
}  // namespace housing_test
