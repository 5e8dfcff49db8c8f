// Touch dispatch to world objects: the top pick under the finger, the one-shot selection slots,
// dragging with the camera flags, the sponsor board, and the binding by mode.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/ObserverManager.h"
#include "core/UIManager.h"
#include "core/popups/StandInPopup.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "housing/furniture/Furniture.h"
#include "missions/TutorialManager.h"
#include "state/GameManager.h"
#include "world/WorldFixture.h"
#include "world/camera/CameraController.h"
#include "world/touch/RedavadoSponsor.h"
#include "world/touch/TouchableObjectController.h"

namespace {

using engine::TouchInjector;
using engine::Vector2;

// Layer number given by default to what Place creates. It is separate from the value GetLayer
// reports, which decides between overlapping objects.
constexpr int kInteractable = 6;
constexpr int kPlacementArea = 10;

// A touchable whose layer is its sorting group's order, as furniture and characters report.
class TestTouchable : public engine::Component, public ITouchable {
 public:
  int selected = 0, deselected = 0;
  int32_t layer = 0;
  void Selected() override { ++selected; }
  void Deselected() override { ++deselected; }
  // Both slots are filled with SetSlot, so a handler already held there is replaced rather than
  // joined. EClickedRunsOnceBeforeSelected depends on this.
  void Subscribe() override {
    ObserverManager& o = Managers::Observer();
    // The handlers capture a handle and test it before the call, instead of capturing a bare
    // pointer, because a slot may still hold them when the component is gone.
    engine::Handle<TestTouchable> self(this);
    ObserverManager::SetSlot(o.eSelected, this, [self] { if (self) self->Selected(); });
    ObserverManager::SetSlot(o.eDeselected, this, [self] { if (self) self->Deselected(); });
  }
  int32_t GetLayer() override { return layer; }
  float GetYPos() override { return transform().position().y; }
};

class TestDraggable : public engine::Component, public IDraggable {
 public:
  bool draggable = true;
  int starts = 0;
  // One entry per EndDrag call, so the length counts the drops and the values tell whether each
  // landed in a placement area.
  std::vector<bool> ends;
  Vector2 last;
  engine::Transform& Transform() override { return transform(); }
  bool IsDraggable() override { return draggable; }
  void StartDrag() override { ++starts; }
  // The object really moves with the drag. A test that drags it a second time has to press where
  // the first drag left it.
  void Dragging(Vector2 pos) override {
    last = pos;
    transform().SetPosition({pos.x, pos.y, 0});
  }
  void EndDrag(bool isValid) override { ends.push_back(isValid); }
  int32_t GetLayer() override { return 0; }
  float GetYPos() override { return transform().position().y; }
};

class TouchDispatchTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto go = engine::GameObject::CreateDetached("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    // The orthographic size is half the visible height, so 36 world units fill the 1920 pixels.
    // Screen() has the same 36 built in, and the two must change together.
    go->AddComponent<engine::Camera>()->orthographicSize = 18;
    auto* c = go->AddComponent<CameraController>();
    c->_mapSize = {100, 100, 0};
    cam = c;
    engine::GameObject::Attach(std::move(go), nullptr);
    dispatcher = engine::GameObject::Create("TouchableObjectController")->AddComponent<TouchableObjectController>();
    RunFrames(1);
  }

  // The box is centred on the object: the default size at {0, 0} covers -2 to 2 on both axes. When
  // T is itself a BoxCollider2D, the object ends up with two, the sized one and the returned one.
  template <class T>
  T* Place(const std::string& name, Vector2 at, int layer = kInteractable, Vector2 size = {4, 4}) {
    auto* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform().SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::BoxCollider2D>()->size = size;
    return go->AddComponent<T>();
  }
  // The layer argument is the priority reported by GetLayer. The physics layer stays
  // kInteractable, so such objects differ in rank but are all found under the finger.
  TestTouchable* Touchable(const std::string& name, Vector2 at, int32_t layer) {
    auto* t = Place<TestTouchable>(name, at);
    t->layer = layer;
    return t;
  }
  // The screen point over a world point (camera at the origin, size 18, 1080 x 1920).
  static Vector2 Screen(Vector2 world) { return {540 + world.x * 1920 / 36, 960 + world.y * 1920 / 36}; }
  // One world unit is 1920 / 36 = 53.3 pixels, so a tap at {3, 3} lands on pixel {700, 1120}. The
  // frames let the dispatcher see both the press and the release before the test looks at the
  // counters.
  void Tap(Vector2 world) {
    TouchInjector::Tap(Screen(world));
    RunFrames(3);
  }

  CameraController* cam = nullptr;
  TouchableObjectController* dispatcher = nullptr;
};

TEST_F(TouchDispatchTest, ThePickTakesTheHighestLayerThenTheLowestY) {
  auto* backSofa = Touchable("Sofa_Back", {0, 0.5f}, 10);
  auto* frontSofa = Touchable("Sofa_Front", {0.5f, -0.5f}, 10);
  // All three boxes cover {0, 0}. The table has the lowest y, -1, but loses on layer, 9 against
  // 10; between the two sofas, y -0.5 beats 0.5.
  auto* lowerOrder = Touchable("Table", {0, -1}, 9);
  EXPECT_EQ(dispatcher->GetTopPriorityObject<ITouchable>(), nullptr);  // pointer elsewhere
  Tap({0, 0});
  EXPECT_EQ(frontSofa->selected, 1);
  EXPECT_EQ(backSofa->selected + lowerOrder->selected, 0);

  // The guest has the highest y of the four, so it can win here by its layer alone.
  auto* guest = Touchable("Guest", {0, 1}, std::numeric_limits<int32_t>::max());
  Tap({0, 0});
  EXPECT_EQ(guest->selected, 1);
  EXPECT_EQ(frontSofa->selected, 1);
  EXPECT_EQ(frontSofa->deselected, 1);  // the new touch-down ended the earlier selection
}

TEST_F(TouchDispatchTest, ThePickAtAWorldPointIsTheOneATapThereGoesTo) {
  // A resident standing in front of a station's larger box: where they overlap the station wins,
  // above the box only the resident is there.
  auto* station = Place<TestTouchable>("Station", {0, 0}, kInteractable, {4, 4});
  station->layer = 10;
  auto* resident = Place<TestTouchable>("Resident", {0, 2}, kInteractable, {1, 2});
  // The station covers y -2 to 2 and the resident y 1 to 3. At y 1.5 both are hit and layer 10
  // beats 5, although the resident is the smaller target; at y 2.5 the resident is alone.
  resident->layer = 5;
  EXPECT_EQ(dispatcher->TopPriorityObjectAt<ITouchable>({0, 1.5f}), station);
  EXPECT_EQ(dispatcher->TopPriorityObjectAt<ITouchable>({0, 2.5f}), resident);
  EXPECT_EQ(dispatcher->TopPriorityObjectAt<ITouchable>({20, 20}), nullptr);
  Tap({0, 2.5f});
  EXPECT_EQ(resident->selected, 1);
  Tap({0, 1.5f});
  EXPECT_EQ(station->selected, 1);
}

TEST_F(TouchDispatchTest, PickRuleOnEntriesOfEveryKind) {
  auto* a = Touchable("A", {50, 50}, 3);
  auto* b = Touchable("B", {50, 40}, 3);
  auto* c = Touchable("C", {50, 40}, 3);
  // A sorting group is neither touchable nor furniture, so it stands for an entry that can give no
  // y.
  auto* none = engine::GameObject::Create("Plain")->AddComponent<engine::SortingGroup>();
  using List = std::vector<engine::Component*>;
  EXPECT_EQ(TouchableObjectController::PickTop({}), nullptr);
  EXPECT_EQ(TouchableObjectController::PickTop(List{a, b, c}), b);  // equal y: the first found
  // An entry without a y is passed over even when it comes first in the list.
  EXPECT_EQ(TouchableObjectController::PickTop(List{none, a}), a);
  EXPECT_EQ(TouchableObjectController::PickTop(List{none}), nullptr);  // no y: never returned

  // Furniture: the order of its first sorting group, then its y.
  auto furniture = [&](const std::string& name, Vector2 at, int order) {
    auto* f = Place<Furniture>(name, at, 7);
    f->gameObject()->AddComponent<engine::SortingGroup>()->sortingOrder = order;
    return f;
  };
  // The pressed point {-20, -20} lies in both boxes, which reach y -18 and y -21. Order 5 wins
  // first, although the sofa has the lower y.
  auto* low = furniture("Sofa_01", {-20, -20}, 4);
  auto* high = furniture("Table_03", {-20, -19}, 5);
  TouchInjector::Down(0, Screen({-20, -20}));
  RunFrames(1);
  EXPECT_EQ(dispatcher->GetTopPriorityObject<Furniture>(), high);
  // With both orders at 4 the lower y decides, -20 against -19. The finger has not moved, so the
  // answer changes because the pick is worked out afresh at the call.
  high->gameObject()->GetComponent<engine::SortingGroup>()->sortingOrder = 4;
  EXPECT_EQ(dispatcher->GetTopPriorityObject<Furniture>(), low);
  TouchInjector::Up(0);
  RunFrames(2);
}

TEST_F(TouchDispatchTest, TwoFingersDoNothing) {
  engine::Input::SetMultiTouchEnabled(true);
  auto* sofa = Touchable("Sofa", {0, 0}, 1);
  auto* cat = Place<TestDraggable>("Cat", {0, 0});
  // This finger rests at {5, 5}, outside both boxes, and stays down through the tap. The tap is
  // therefore the second touch, though it is the one over the objects.
  TouchInjector::Down(1, Screen({5, 5}));
  RunFrames(1);
  TouchInjector::Tap(Screen({0, 0}));
  RunFrames(3);
  TouchInjector::Up(1);
  RunFrames(2);
  // The checks come after both fingers are up, so a selection or drag that started late, once a
  // single finger was left, would show here too.
  EXPECT_EQ(sofa->selected, 0);
  EXPECT_EQ(dispatcher->DraggedObject(), nullptr);
  EXPECT_EQ(cat->starts, 0);
}

TEST_F(TouchDispatchTest, ADragCarriesThePickAboveTheFingerAndReportsTheDrop) {
  auto* cat = Place<TestDraggable>("Cat", {0, 0}, kInteractable, {2, 2});
  // The area covers x 7 to 13 and y -3 to 3, which makes the first drop valid and the second
  // invalid.
  Place<engine::BoxCollider2D>("Area", {10, 0}, kPlacementArea, {6, 6});
  TouchInjector::Down(0, Screen({0, 0}));
  RunFrames(1);
  EXPECT_EQ(dispatcher->DraggedObject(), cat);
  // The camera's own drag is switched off at the press, before the finger has moved, so the view
  // does not slide while an object is being picked up.
  EXPECT_FALSE(cam->CanDragMove);
  TouchInjector::Move(0, Screen({10, -1}));
  RunFrames(2);
  // Two frames of dragging still give a single StartDrag.
  EXPECT_EQ(cat->starts, 1);
  EXPECT_TRUE(cam->CanBoundaryMove);
  EXPECT_NEAR(cat->last.x, 10, 0.01f);
  EXPECT_NEAR(cat->last.y, 0, 0.01f);  // one unit above the finger
  TouchInjector::Up(0);
  RunFrames(1);
  EXPECT_EQ(cat->ends, (std::vector<bool>{true}));
  EXPECT_TRUE(cam->CanDragMove);
  EXPECT_FALSE(cam->CanBoundaryMove);
  EXPECT_EQ(dispatcher->DraggedObject(), nullptr);

  // The cat now stands at {10, 0}, where the first drag put it, so the second press has to go
  // there.
  TouchInjector::Down(0, Screen({10, 0}));
  RunFrames(1);
  // The finger at {-10, -10} carries the cat far from the area, so this drop adds false to the
  // list.
  TouchInjector::Move(0, Screen({-10, -10}));
  RunFrames(2);
  TouchInjector::Up(0);
  RunFrames(1);
  EXPECT_EQ(cat->ends, (std::vector<bool>{true, false}));
}

TEST_F(TouchDispatchTest, ADragStartingOverUICarriesAnEarlierPick) {
  auto* cat = Place<TestDraggable>("Cat", {-8, -8}, kInteractable, {2, 2});
  // A press without movement leaves the pick in place after the release, unlike a finished drag,
  // which clears it. The rest of the test builds on that leftover pick.
  TouchInjector::Tap(Screen({-8, -8}));  // picked, never dragged
  RunFrames(3);
  ASSERT_EQ(dispatcher->DraggedObject(), cat);

  auto* canvas = engine::GameObject::Create("Canvas - Main");
  canvas->SetLayer(5);
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<engine::ui::GraphicRaycaster>();
  auto* button = engine::GameObject::Create("Btn", canvas);
  button->SetLayer(5);
  button->AddComponent<engine::ui::RectTransform>()->sizeDelta = {100, 100};
  button->AddComponent<engine::ui::Image>();
  // This pixel is world {0, 0}, well away from the cat's box at -9 to -7. A drag that starts here
  // can carry the cat only through the earlier pick.
  TouchInjector::Down(0, {540, 960});  // the button covers the screen centre
  RunFrames(1);
  TouchInjector::Move(0, Screen({8, 8}));
  RunFrames(2);
  EXPECT_EQ(cat->starts, 1);
  TouchInjector::Up(0);
  RunFrames(1);
  EXPECT_EQ(cat->ends.size(), 1u);
}

TEST_F(TouchDispatchTest, DuringATutorialATouchDownDeselectsButKeepsThePickAndTheFlags) {
  auto* sofa = Touchable("Sofa", {5, 5}, 1);
  Tap({5, 5});
  ASSERT_EQ(sofa->selected, 1);
  auto* cat = Place<TestDraggable>("Cat", {0, 0}, kInteractable, {2, 2});
  Managers::Tutorial().IsTutorial = true;
  // The flag is lowered beforehand because an ordinary release sets it to true again. If it is
  // still false after the tap, the drag code did not write it back.
  cam->CanDragMove = false;
  Tap({0, 0});
  EXPECT_EQ(sofa->deselected, 1);
  EXPECT_EQ(dispatcher->DraggedObject(), nullptr);
  EXPECT_FALSE(cam->CanDragMove);
  EXPECT_EQ(cat->starts, 0);
  // The dispatcher does not hold back Selected during a tutorial, so a touchable that must stay
  // quiet has to check for itself, as the sponsor board does.
  Tap({5, 5});
  EXPECT_EQ(sofa->selected, 2);  // the object applies the tutorial gate itself
}

TEST_F(TouchDispatchTest, EClickedRunsOnceBeforeSelected) {
  std::vector<std::string> order;
  auto* sofa = Touchable("Sofa", {0, 0}, 1);
  ObserverManager::SetSlot(Managers::Observer().eClicked, this, [&] { order.push_back("clicked"); });
  // This handler is added directly, without SetSlot. It is gone by the time eSelected runs,
  // because the touched sofa subscribes first and takes over the slot; that is why "selected" is
  // missing from the list.
  Managers::Observer().eSelected.Add(&order, [&] { order.push_back("selected"); });
  Tap({0, 0});
  EXPECT_EQ(sofa->selected, 1);  // the sofa's Subscribe replaced the held handler
  EXPECT_EQ(order, (std::vector<std::string>{"clicked"}));
  // The second tap finds the eClicked slot empty again, so the list keeps its one entry.
  Tap({0, 0});
  EXPECT_EQ(order.size(), 1u);
}

TEST_F(TouchDispatchTest, HousingAndResidentSelectionUnbindAndTheirEndsBindOnce) {
  auto* sofa = Touchable("Sofa", {0, 0}, 1);
  Managers::Observer().eHousingStart.Invoke();
  Tap({0, 0});
  EXPECT_EQ(sofa->selected, 0);
  Managers::Observer().eHousingEnd.Invoke();
  // A second binding would show as a selected count of 2 after the next tap.
  Managers::Observer().eResidentEnd.Invoke();  // already bound: not twice
  Tap({0, 0});
  EXPECT_EQ(sofa->selected, 1);
  Managers::Observer().eResidentStart.Invoke();
  EXPECT_FALSE(dispatcher->IsBound());
}

TEST_F(TouchDispatchTest, ADestroyedDispatcherLeavesNoResidentSubscriptions) {
  ObserverManager& o = Managers::Observer();
  // Counts are compared before and after, not with zero, so other subscribers to these events do
  // not disturb the test. The dispatcher accounts for exactly one in each.
  const std::size_t start = o.eResidentStart.Count(), end = o.eResidentEnd.Count();
  engine::DestroyImmediate(dispatcher->gameObject());
  EXPECT_EQ(o.eResidentStart.Count(), start - 1);
  EXPECT_EQ(o.eResidentEnd.Count(), end - 1);
  o.eResidentEnd.Invoke();  // nothing reaches the destroyed dispatcher
  // There is no check after this tap; the test passes if the touch is handled without a dispatcher
  // and nothing fails.
  TouchInjector::Tap(Screen({0, 0}));
  RunFrames(3);
}

TEST_F(TouchDispatchTest, TheSponsorBoardOpensItsPopupInTheTown) {
  StandInPopup::Register("RedavadoSponsor");
  auto* board = engine::GameObject::Create("RedavadoSponsor");
  board->SetLayer(kInteractable);
  board->transform().SetPosition({3, 3, 0});
  // The board takes its layer from the sprite's sorting order, hence the 7 expected from GetLayer.
  board->AddComponent<engine::SpriteRenderer>()->sortingOrder = 7;
  board->AddComponent<engine::BoxCollider2D>()->size = {3, 3};
  auto* sponsor = board->AddComponent<RedavadoSponsor>();
  EXPECT_EQ(sponsor->GetLayer(), 7);
  EXPECT_EQ(sponsor->GetYPos(), 3);

  Managers::Scene().CurrentSceneType = SceneType::PlayerHouse;
  Tap({3, 3});
  EXPECT_EQ(StandInPopup::Find("RedavadoSponsor"), nullptr);
  Managers::Scene().CurrentSceneType = SceneType::Main;
  Managers::Tutorial().IsTutorial = true;
  Tap({3, 3});
  EXPECT_EQ(StandInPopup::Find("RedavadoSponsor"), nullptr);
  // The first tap selected the board without opening anything, and the press of the second tap
  // ended that selection. The third tap would add another line, so the count is taken before it.
  EXPECT_EQ(LogCount("RedavadoSponsor : Deselected."), 1);
  // IsTutorial is still true. Having the key None among the tutorial keys is what lets the board
  // open now.
  Managers::Tutorial().AddKey(TutorialKey::None);
  Tap({3, 3});
  ASSERT_NE(StandInPopup::Find("RedavadoSponsor"), nullptr);
  EXPECT_TRUE(StandInPopup::Find("RedavadoSponsor")->gameObject()->activeSelf());
}

}  // namespace
