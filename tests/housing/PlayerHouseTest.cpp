// The player's house on the town map (the record's house, unknown names, taps, the house change,
// the house spot's block, the house-lock notice) and the house floors in the house scene (owned
// floors, the floor selector, the floor in view, wallpapers, the floor price).
#include <gtest/gtest.h>

#include "server/PlayerLogic.h"

#include <limits>
#include <string>
#include <vector>

#include "core/EffectManager.h"
#include "core/Managers.h"
#include "core/ObserverManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManagerEx.h"
#include "core/UIManager.h"
#include "core/popups/PopupFacility.h"
#include "core/popups/StandInPopup.h"
#include "data/handlers/TranslateHandler.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/host/Engine.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "housing/ApartmentController.h"
#include "housing/furniture/Furniture.h"
#include "world/grid/PlacementArea.h"
#include "housing/house/ApartRoom.h"
#include "housing/house/House.h"
#include "housing/house/HouseController.h"
#include "housing/house/HouseModels.h"
#include "housing/house/House_Broken.h"
#include "housing/house/MoveToFloorButton.h"
#include "housing/house/UI_MoveToFloor.h"
#include "housing/house/UI_PlayerHouseButton.h"
#include "housing/popups/Popup_Housing.h"
#include "housing/popups/Popup_LockPlayerHouse.h"
#include "housing/popups/Popup_PlayerHouseExpansion.h"
#include "state/GameManager.h"
#include "state/records/Json_Client_Furniture.h"
#include "world/GridFixture.h"
#include "world/touch/ITouchable.h"

namespace {

// A tappable thing on a high sorting order, as placed furniture reports.
class TapProbe : public engine::Component, public ITouchable {
 public:
  // Counts the selections that reach the probe; it must stay at zero when the house wins the tap.
  int selected = 0;
  void Selected() override { ++selected; }
  void Deselected() override {}
  // Fills the shared selection slots under this probe's address. The callback holds a handle and
  // not a bare pointer, so a selection raised after the probe is destroyed does nothing.
  void Subscribe() override {
    engine::Handle<TapProbe> self(this);
    ObserverManager::SetSlot(Managers::Observer().eSelected, this, [self] {
      if (self) self->Selected();
    });
    ObserverManager::SetSlot(Managers::Observer().eDeselected, this, [] {});
  }
  // Higher than ordinary sorting yet below the house, which reports the largest int32_t, so the
  // layer alone settles the tap.
  int32_t GetLayer() override { return 5000; }
  float GetYPos() override { return transform().position().y - 5; }
  template <class V>
  void Visit(V&) {}
};

// Loads the town with the house named in the player's record and works on the house controller and
// the enter button. The controller keeps the houses it has made and shows one at a time, so tests
// compare pointers to tell a reused building from a new one.
class PlayerHouseTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The tests only ask whether these popups are visible, so registering their names is enough
    // for opening them.
    for (const char* name : {"Shop_NotEnough_Moneys", "Shop", "MainHousing"}) StandInPopup::Register(name);
  }
  // The touch block is lifted after the load because one test sends a real tap through the input.
  // The scene type is set by hand, and the wait lets the town's start finish before the house is
  // looked at.
  void LoadTown() {
    testing_support::GreetingsDone();
    LoadWorldScene("Main");
    Managers::Scene().CurrentSceneType = SceneType::Main;
    if (engine::GameObject* stop = engine::GameObject::FindGlobal("Bus Station")) engine::Destroy(stop);
    Managers::Game().SetIsTouchBlock(false);
    RunFor(0.6);
  }
  static HouseController* controller() { return Managers::Housing().HouseController.Get(); }
  static UI_PlayerHouseButton* button() { return Managers::UI().PlayerHouseBtn.Get(); }
  static bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeSelf(); }
  // Adds a record even when the house is not owned, with a quantity of 0. That way the test
  // without a house also covers a list that names one the player does not have.
  std::shared_ptr<Json_Client_Furniture> OwnHouse(const std::string& name, bool owned) {
    auto record = std::make_shared<Json_Client_Furniture>();
    record->CodeName = name;
    record->Owned = owned;
    record->HeldQty = owned ? 1 : 0;
    data().Client_FurnitureList.push_back(record);
    return record;
  }
  // The position must match exactly and the burst must still be playing, so ask straight after the
  // change, before the effect ends.
  static bool StarBurstAt(engine::Vector3 at) {
    if (const auto* bursts = Managers::Effect().ParticleList(EffectType::StarBurst))
      for (const auto& h : *bursts)
        if (const engine::ParticleSystem* ps = h.Get(); ps && ps->isPlaying() && ps->transform().position() == at)
          return true;
    return false;
  }
};

// A recorded name has to be a known house name as it stands: the entry with a path is refused
// although it ends in House_Camping, which is accepted alone. The fallback changes only what is
// shown, never the record.
TEST_F(PlayerHouseTest, TheRecordsHouseStandsAndAnUnknownNameShowsTheDefault) {
  struct Case {
    const char* recorded;
    const char* shown;
    bool logged;
  };
  const Case cases[] = {
      {"House_BrokenHouse_01", "House_BrokenHouse_01", false},
      {"House_Camping", "House_Camping", false},
      {"House_Nowhere", "House_BrokenHouse_01", true},
      {"../Furniture/House/House_Camping", "House_BrokenHouse_01", true},
      {"", "House_BrokenHouse_01", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recorded);
    player().House = c.recorded;
    // Each case reads the log for the fallback line, so lines from the case before must go first.
    engine::Debug::ClearLines();
    LoadTown();
    ASSERT_NE(controller(), nullptr);
    House* house = controller()->CurrentHouse();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->HouseName, c.shown);
    EXPECT_TRUE(house->gameObject()->activeSelf());
    EXPECT_EQ(house->gameObject()->parent(), controller()->PlayerHouse());
    EXPECT_EQ(controller()->Houses().size(), 1u);
    EXPECT_EQ(LogContains("the default house shows"), c.logged);
    EXPECT_EQ(player().House, c.recorded) << "the record is left as it was";
  }
  player().House = "House_BrokenHouse_01";
  LoadTown();
  // The name also picks the class of the house, which matters because breaking down exists only on
  // House_Broken.
  EXPECT_NE(dynamic_cast<House_Broken*>(controller()->CurrentHouse()), nullptr);
  player().House = "House_Camping";
  LoadTown();
  EXPECT_NE(dynamic_cast<House_Camping*>(controller()->CurrentHouse()), nullptr);
}

TEST_F(PlayerHouseTest, TheHouseWinsATapAndShowsItsEnterButton) {
  LoadTown();
  House* house = controller()->CurrentHouse();
  const engine::Vector3 at = house->transform().position();
  auto* furniture = engine::GameObject::Create("Furniture_Probe");
  // The probe stands on the house's own position with a box of 4 by 4, so a tap one unit above
  // that point falls inside it and the two compete for the same touch.
  furniture->SetLayer(6);
  furniture->transform().SetPosition(at);
  furniture->AddComponent<engine::BoxCollider2D>()->size = {4, 4};
  auto* probe = furniture->AddComponent<TapProbe>();
  // One frame lets the new collider and probe take effect before the tap.
  RunFrames(1);
  engine::TouchInjector::Tap(engine::Camera::main()->WorldToScreenPoint({at.x, at.y + 1, 0}).xy());
  RunFrames(3);
  EXPECT_EQ(probe->selected, 0);
  ASSERT_NE(button(), nullptr);
  // The broken starting house shows the locked face.
  EXPECT_TRUE(button()->IsLock());
  EXPECT_FALSE(Shown(button()->_enterableBtn));
  EXPECT_TRUE(Shown(button()->_lockedBtn));
  // The button is placed at the house's position plus that house's own pointer offset.
  EXPECT_EQ(button()->_btnParent->transform().position(), at + house->_pointerPos);
  house->Deselected();
  EXPECT_FALSE(Shown(button()->_lockedBtn));
  EXPECT_EQ(house->GetLayer(), std::numeric_limits<int32_t>::max());

  // Any other house shows the enterable face.
  controller()->ChangeHouse("House_Camping");
  controller()->CurrentHouse()->Selected();
  EXPECT_FALSE(button()->IsLock());
  EXPECT_TRUE(Shown(button()->_enterableBtn));
  EXPECT_FALSE(Shown(button()->_lockedBtn));
  // In a visited town the locked face never shows.
  button()->OtherPlayer = true;
  // The same call that would bring up a face in the player's own town leaves both hidden here.
  button()->EnableButton(at, true);
  EXPECT_FALSE(Shown(button()->_enterableBtn));
  EXPECT_FALSE(Shown(button()->_lockedBtn));
}

// Only the tutorial flag is set and no key is added, so neither house may bring up a button.
// Selected is called directly, which reaches the broken house even though the change has switched
// its building off.
TEST_F(PlayerHouseTest, DuringATutorialOnlyTheBrokenHouseAnswersAndOnlyWhenTheTutorialAdmitsIt) {
  LoadTown();
  House* broken = controller()->CurrentHouse();
  controller()->ChangeHouse("House_Camping");
  House* camping = controller()->CurrentHouse();
  tutorial().IsTutorial = true;
  camping->Selected();
  broken->Selected();
  EXPECT_FALSE(Shown(button()->_enterableBtn));
  EXPECT_FALSE(Shown(button()->_lockedBtn));
  tutorial().IsTutorial = false;
}

TEST_F(PlayerHouseTest, AHouseCellSwitchesTheHouseAndSavesItButTheHouseInUseDoesNothing) {
  LoadTown();
  House* before = controller()->CurrentHouse();
  // Asking for the house already in use must end early: same building, no star burst and no second
  // entry in the list.
  controller()->PlayChangeHouseAnimation("House_BrokenHouse_01", nullptr);
  EXPECT_EQ(controller()->CurrentHouse(), before);
  EXPECT_FALSE(StarBurstAt(before->transform().position()));
  EXPECT_EQ(controller()->Houses().size(), 1u);

  controller()->PlayChangeHouseAnimation("House_Orchard", nullptr);
  House* after = controller()->CurrentHouse();
  ASSERT_NE(after, before);
  EXPECT_EQ(after->HouseName, "House_Orchard");
  EXPECT_TRUE(after->gameObject()->activeSelf());
  EXPECT_FALSE(before->gameObject()->activeSelf());
  EXPECT_EQ(player().House, "House_Orchard");
  EXPECT_TRUE(StarBurstAt(after->transform().position()));
  // Back to a house made before: the same building again.
  controller()->PlayChangeHouseAnimation("House_BrokenHouse_01", nullptr);
  // Pointer equality shows that the first building was kept and switched on again. The list
  // therefore holds 2 houses after two changes, not 3.
  EXPECT_EQ(controller()->CurrentHouse(), before);
  EXPECT_EQ(controller()->Houses().size(), 2u);

  // The preview changes the record without the animation; the housing service forwards both.
  Managers::Housing().ChangeHouseDemo("House_Camping");
  EXPECT_EQ(controller()->CurrentHouse()->HouseName, "House_Camping");
  // The preview writes the record as well, so a caller that wants to undo a preview has to
  // remember the earlier name itself.
  EXPECT_EQ(player().House, "House_Camping");
  Managers::Housing().ChangeHouse("House_Orchard");
  EXPECT_EQ(controller()->CurrentHouse()->HouseName, "House_Orchard");
}

TEST_F(PlayerHouseTest, TheArrowShowsOnlyInHousingMode) {
  LoadTown();
  House* house = controller()->CurrentHouse();
  // The arrow is decided when Enable runs, from IsHousing at that moment, so the house is enabled
  // again after the flag changes.
  house->Enable();
  EXPECT_FALSE(Shown(house->_arrow));
  housing().IsHousing = true;
  house->Enable();
  EXPECT_TRUE(Shown(house->_arrow));
  // IsHousing is still true here, so it is the event itself that hides the arrow.
  ObserverManager::Raise(Managers::Observer().eHousingEnd);
  EXPECT_FALSE(Shown(house->_arrow));
  housing().IsHousing = false;
  // Faded and opaque looks.
  house->Hide();
  // Inactive children are included: a part switched on later must already have the right tint.
  for (auto* r : house->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    EXPECT_EQ(r->color, house->_transparentColor);
  house->Show();
  for (auto* r : house->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
    EXPECT_EQ(r->color, engine::Color::White());
}

TEST_F(PlayerHouseTest, TheBreakDownTurnsTheHouseIntoTheRuinWithTouchesBlockedMeanwhile) {
  LoadTown();
  auto* broken = dynamic_cast<House_Broken*>(controller()->CurrentHouse());
  ASSERT_NE(broken, nullptr);
  // The ruin has its own renderer over the intact house and begins fully transparent; the
  // break-down fades one in and the other out.
  ASSERT_EQ(broken->_breakDownRenderer->color.a, 0);
  broken->BreakeDown();
  RunFrames(1);
  EXPECT_TRUE(Managers::Game().IsTouchBlock());
  // Long enough for the whole animation. The touch block must be lifted at its end, or the town
  // would stay unusable.
  RunFor(4);
  EXPECT_FALSE(broken->IsBreakingDown());
  EXPECT_FALSE(Managers::Game().IsTouchBlock());
  EXPECT_FLOAT_EQ(broken->_breakDownRenderer->color.a, 1);
  EXPECT_FLOAT_EQ(broken->_renderer->color.a, 0);

  // The end state at once, and dust when the broken house leaves.
  broken->_breakDownRenderer->color = engine::Color::Clear();
  broken->FastBreakDown();
  EXPECT_EQ(broken->_breakDownRenderer->color, engine::Color::White());
  EXPECT_EQ(broken->_renderer->color, engine::Color::Clear());
  controller()->ChangeHouse("House_Camping");
  EXPECT_FALSE(broken->gameObject()->activeSelf());
  const auto* dust = Managers::Effect().ParticleList(EffectType::SoftDust);
  ASSERT_NE(dust, nullptr);
  EXPECT_GE(dust->size(), 1u);
}

// One row for each layer keeps furniture of both kinds off the house. Both rows are anchored at X
// 0, Y 9, and they stay out of the saved placements and the lists of placed furniture, so the
// player can neither pick the house spot up nor store it.
TEST_F(PlayerHouseTest, TheHouseSpotIsTakenOnBothLayersByRowsThePlayerNeverOwns) {
  LoadTown();
  const auto& rows = controller()->BlockRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Layer, 1);
  EXPECT_EQ(rows[1]->Layer, 2);
  for (const auto& row : rows) {
    EXPECT_EQ(row->Name, "Special_House");
    EXPECT_EQ(row->X, 0);
    EXPECT_EQ(row->Y, 9);
  }
  // Sample cells around the anchor, from X -2 to 4 and Y 8 to 11. False means taken, and at()
  // throws for a cell that does not exist, so a wrong key cannot pass as a blocked cell.
  for (const char* key : {"X:0Y:9", "X:-2Y:8", "X:4Y:9", "X:0Y:11"}) {
    EXPECT_FALSE(grid().LugSlotDict.at(key)) << key;
    EXPECT_FALSE(grid().NormallySlotDict.at(key)) << key;
  }
  for (const auto& r : data().Client_PlacementFurnitureList) EXPECT_NE(r->Name, "Special_House");
  // Nor does any list of placed furniture show them.
  for (Furniture* f : housing().GetAllFurnitureList()) EXPECT_NE(f->ClientDataName, "Special_House");
  for (const auto& h : grid().PlacementAreaList)
    if (PlacementArea* area = h.Get())
      for (const auto& f : area->FurnitureList) {
        // Handles in an area's list may be empty, so they are tested before use.
        if (f) {
          EXPECT_NE(f->ClientDataName, "Special_House");
        }
      }
}

// The popup's type decides both its message and where Goto leads: 1 opens housing mode, 0 the
// shop. Owning a house has to be told from merely having a record of one, since the second case
// has a record with Owned false.
TEST_F(PlayerHouseTest, TheLockedHouseSendsThePlayerToTheHouseTabOrToTheShop) {
  struct Case {
    const char* what;
    bool ownsHouse;
    int type;
    const char* message;
  };
  const Case cases[] = {
      {"a house owned", true, 1, "Message_HouseChange"},
      {"no house owned", false, 0, "Message_NoHouse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves the case's own record as the only one, so furniture from the start data or the case
    // before cannot count as an owned house.
    data().Client_FurnitureList.clear();
    OwnHouse("House_Camping", c.ownsHouse);
    LoadTown();
    controller()->CurrentHouse()->Selected();
    ASSERT_TRUE(button()->IsLock());
    button()->EnterTheHouse();
    RunFrames(4);
    engine::GameObject* go = Managers::UI().Popups().Instance("Popup_LockPlayerHouse");
    ASSERT_NE(go, nullptr);
    auto* popup = go->GetComponent<Popup_LockPlayerHouse>();
    EXPECT_EQ(popup->Type(), c.type);
    EXPECT_EQ(popup->_contentTMP->text(), TranslateHandler::ReadText(c.message));
    EXPECT_FALSE(Shown(button()->_lockedBtn));
    popup->Goto();
    RunFor(2);
    EXPECT_FALSE(Managers::UI().IsPopupVisible("LockPlayerHouse"));
    // Both destinations are checked in each case, so opening the wrong one, or both, fails.
    EXPECT_EQ(Managers::UI().IsPopupVisible("MainHousing"), c.type == 1);
    EXPECT_EQ(Managers::UI().IsPopupVisible("Shop"), c.type == 0);
    // The popups of this case would still be visible in the next one and upset its checks.
    Managers::UI().ForcedHideAllPopup();
    RunFrames(10);
  }
}

// Loads the player's house with a chosen number of floors and looks at the apartment's four floors
// and the floor selector beside them. The location in housing() links the two: the selector sets
// it, and wallpapers are applied to the room it names.
class PlayerHouseFloorsTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StandInPopup::Register("PlayerHouseExpansion");
    Managers::Resource().Load();
    RunFor(2);  // the atlases load over a few frames
  }
  // The floor count and the purchased flags of spaces 0 to 3 must agree: with 2 floors, spaces 0
  // and 1 are bought and 2 and 3 are not. The apartment is initialised before the selector, whose
  // start on floor 1 moves the floors.
  void LoadHouse(int floors) {
    player().FloorsOwnedCount = floors;
    for (int space = 0; space < 4; ++space) SetPurchased(space, space < floors);
    LoadWorldScene("PlayerHouse");
    Managers::Scene().CurrentSceneType = SceneType::PlayerHouse;
    apartment()->Init();
    selector()->Init();
  }
  static ApartmentController* apartment() { return Managers::Housing().Apartment.Get(); }
  static UI_MoveToFloor* selector() { return Managers::UI().MoveToFloor.Get(); }
  // Lists only the active buttons, in selector order, so one comparison covers how many there are
  // and which of them are locked.
  static std::vector<std::string> Buttons() {
    std::vector<std::string> shown;
    for (const auto& h : selector()->_btns) {
      MoveToFloorButton* b = h.Get();
      if (b && b->gameObject()->activeSelf()) shown.push_back(b->IsLocked() ? "locked" : "open");
    }
    return shown;
  }
};

// The row shows the owned floors plus one locked button for the next, so 1 floor gives 2 buttons
// and 2 give 3. With 4 there is no next floor and no locked button.
TEST_F(PlayerHouseFloorsTest, TheOwnedFloorsShowWithOneLockedButtonForTheNext) {
  struct Case {
    int floors;
    std::vector<std::string> buttons;
  };
  const Case cases[] = {
      {1, {"open", "locked"}},
      {2, {"open", "open", "locked"}},
      {4, {"open", "open", "open", "open"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floors);
    LoadHouse(c.floors);
    ASSERT_NE(apartment(), nullptr);
    ASSERT_EQ(apartment()->Floors().size(), 4u);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(apartment()->Floor(n)->IsActivated(), n <= c.floors) << n;
    EXPECT_EQ(Buttons(), c.buttons);
    // The selector starts on floor 1: the floors above it are parked out of view.
    EXPECT_EQ(housing().CurHousingLocation, HousingLocation::Room_01);
    // A floor counts as out of view when its height reaches kParkHeight. Parked floors stay
    // activated, so being owned and being in view are separate checks.
    for (int n = 1; n <= 4; ++n)
      EXPECT_EQ(apartment()->Floor(n)->transform().position().y < ApartRoom::kParkHeight, n == 1) << n;
    // Moving to the top owned floor shows every owned floor.
    selector()->MoveTo(c.floors);
    for (int n = 1; n <= c.floors; ++n)
      EXPECT_LT(apartment()->Floor(n)->transform().position().y, ApartRoom::kParkHeight) << n;
  }
}

// The focus goes to the highest owned floor that is not above the camera's height less 3: at 28
// the limit is 25, and floor 2 at 23 is taken. At 70 with 3 floors the unowned fourth is passed
// over, and a camera below every floor falls back to floor 1.
TEST_F(PlayerHouseFloorsTest, HousingModeFocusesTheShownFloorNearestBelowTheCamera) {
  struct Case {
    float cameraY;
    int floors;
    HousingLocation focused;
  };
  const Case cases[] = {
      {28, 4, HousingLocation::Room_02},  // 3 below: 25, floor 2 stands at 23
      {50, 4, HousingLocation::Room_03},
      {70, 4, HousingLocation::Room_04},
      {70, 3, HousingLocation::Room_03},  // floor 4 is not owned
      {-50, 2, HousingLocation::Room_01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cameraY);
    LoadHouse(c.floors);
    // Brings all owned floors down from their parked height first, so that each can be chosen.
    selector()->MoveTo(c.floors);
    engine::Camera* cam = engine::Camera::main();
    // The scene may have no main camera; one is then made with the tag that marks it as main.
    if (!cam) {
      engine::GameObject* go = engine::GameObject::Create("Main Camera");
      go->SetTag("MainCamera");
      cam = go->AddComponent<engine::Camera>();
    }
    cam->transform().SetPosition({0, c.cameraY, -10});
    ObserverManager::Raise(Managers::Observer().eHousingStart);
    EXPECT_EQ(housing().CurHousingLocation, c.focused);
    // Relies on the room values matching the floor numbers, Room_02 being 2. Floors above the
    // focused one are parked again.
    const int inView = static_cast<int>(c.focused);
    for (int n = 1; n <= c.floors; ++n)
      EXPECT_EQ(apartment()->Floor(n)->transform().position().y < ApartRoom::kParkHeight, n <= inView) << n;
  }
}

TEST_F(PlayerHouseFloorsTest, AWallpaperChangesOnlyTheRoomInView) {
  LoadHouse(3);
  selector()->MoveTo(2);
  ASSERT_EQ(housing().CurHousingLocation, HousingLocation::Room_02);
  apartment()->ChangeWallPaper("Wallpaper_Stripe");
  EXPECT_EQ(player().RoomWallPaper_01, "Myhome_Wall_001");
  EXPECT_EQ(player().RoomWallPaper_02, "Wallpaper_Stripe");
  EXPECT_EQ(player().RoomWallPaper_03, "Myhome_Wall_001");
  EXPECT_EQ(apartment()->Floor(2)->WallPaper(), "Wallpaper_Stripe");
  EXPECT_EQ(apartment()->Floor(2)->_wallPapers[0]->spriteName(), "Wallpaper_Stripe");
  // The old paper moves to the second set of renderers while the first takes the new one, so both
  // are there during a change.
  EXPECT_EQ(apartment()->Floor(2)->_prevWallPapers[0]->spriteName(), "Myhome_Wall_001");
  EXPECT_EQ(apartment()->Floor(1)->_wallPapers[0]->spriteName(), "Myhome_Wall_001");

  // A name the content has no sprite for shows and stores the default.
  engine::Debug::ClearLines();
  apartment()->ChangeWallPaper("../Icon/Icon_Sofa_01");
  // Unlike a refused house name, a refused wallpaper does change the record: the stripe chosen
  // above is replaced by the default.
  EXPECT_EQ(player().RoomWallPaper_02, "Myhome_Wall_001");
  EXPECT_TRUE(LogContains("the default wallpaper shows"));
}

// The name is checked when the house loads too, and for each floor on its own: a bad name on floor
// 1 leaves the flower paper on floor 2.
TEST_F(PlayerHouseFloorsTest, ARecordedWallpaperThatIsNotInTheContentShowsTheDefault) {
  player().RoomWallPaper_01 = "Wallpaper_Gone";
  player().RoomWallPaper_02 = "Wallpaper_Flower";
  LoadHouse(2);
  RunFrames(1);
  EXPECT_EQ(apartment()->Floor(1)->_wallPapers[0]->spriteName(), "Myhome_Wall_001");
  EXPECT_EQ(apartment()->Floor(2)->_wallPapers[0]->spriteName(), "Wallpaper_Flower");
  EXPECT_TRUE(LogContains("unknown wallpaper \"Wallpaper_Gone\""));
}

TEST_F(PlayerHouseFloorsTest, ALockedFloorButtonOpensThePurchaseExceptInAVisitedHouse) {
  LoadHouse(1);
  // With one floor owned, index 1 is the button for floor 2 and the only locked one.
  MoveToFloorButton* next = selector()->_btns[1].Get();
  ASSERT_TRUE(next->IsLocked());
  // The visited scene is tried first, because once the popup is open a press that does nothing
  // could not be told from one that opens it.
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayerHouse;
  next->OnSelected();
  RunFrames(4);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("PlayerHouseExpansion"));
  Managers::Scene().CurrentSceneType = SceneType::PlayerHouse;
  next->OnSelected();
  RunFrames(4);
  EXPECT_TRUE(Managers::UI().IsPopupVisible("PlayerHouseExpansion"));
}

TEST_F(PlayerHouseFloorsTest, AVisitedHouseShowsTheOtherPlayersFloorsAndItsSelectorBuysNothing) {
  // The player's own count differs from the visited one, so three activated floors can only come
  // from the visited record.
  player().FloorsOwnedCount = 1;
  auto visited = std::make_shared<Json_Client_Player>();
  visited->FloorsOwnedCount = 3;
  // The visited record and the scene type are set before the load, so they are in place when the
  // scene starts.
  PlayerLogic::OtherPlayer_PlayerData = visited;
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayerHouse;
  LoadWorldScene("OtherPlayerHouse");
  ASSERT_NE(apartment(), nullptr);
  ASSERT_NE(selector(), nullptr);
  EXPECT_TRUE(apartment()->OtherPlayer);
  apartment()->Init();
  selector()->Init();
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(apartment()->Floor(n)->IsActivated(), n <= 3) << n;
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"open", "open", "open", "locked"}));
  // The button for the fourth floor is shown as locked, but pressing it offers no purchase.
  selector()->_btns[3]->OnSelected();
  RunFrames(4);
  EXPECT_FALSE(Managers::UI().IsPopupVisible("PlayerHouseExpansion"));
  // The visited record is held in a static, which would otherwise carry over into later tests.
  PlayerLogic::ResetStatics();
}

TEST_F(PlayerHouseTest, AVisitedTownShowsTheOtherPlayersHouse) {
  // The own house differs from the visited one, so House_Camping below proves which record was
  // read.
  player().House = "House_BrokenHouse_01";
  auto visited = std::make_shared<Json_Client_Player>();
  visited->House = "House_Camping";
  PlayerLogic::OtherPlayer_PlayerData = visited;
  Managers::Scene().CurrentSceneType = SceneType::OtherPlayer;
  LoadWorldScene("OtherPlayer");
  RunFor(0.6);
  ASSERT_NE(controller(), nullptr);
  EXPECT_TRUE(controller()->OtherPlayer);
  ASSERT_NE(controller()->CurrentHouse(), nullptr);
  EXPECT_EQ(controller()->CurrentHouse()->HouseName, "House_Camping");
  EXPECT_EQ(controller()->CurrentHouse()->gameObject()->parent(), controller()->PlayerHouse());
  EXPECT_NE(button(), nullptr) << "the visited house's enter button";
  PlayerLogic::ResetStatics();
}

TEST_F(PlayerHouseFloorsTest, TheNextFloorsPriceFollowsTheFloorsOwned) {
  LoadHouse(1);
  // The component sits on a bare object and is never opened as a popup; Init alone works out the
  // price and can be called again after the count changes.
  auto* popup = engine::GameObject::Create("Popup_PlayerHouseExpansion")->AddComponent<Popup_PlayerHouseExpansion>();
  struct Case {
    int floors;
    int price;
  };
  for (const Case c : {Case{1, 200}, Case{2, 500}, Case{3, 1000}}) {
    player().FloorsOwnedCount = c.floors;
    popup->Init();
    EXPECT_EQ(popup->Price(), c.price) << c.floors;
  }
  // With four floors a new popup asks nothing.
  player().FloorsOwnedCount = 4;
  // The popup above has already worked out 1000 for three floors, so a new one is used to see the
  // price without anything kept from before.
  auto* fresh = engine::GameObject::Create("Popup_Fresh")->AddComponent<Popup_PlayerHouseExpansion>();
  fresh->Init();
  EXPECT_EQ(fresh->Price(), 0);
}

}  // namespace
