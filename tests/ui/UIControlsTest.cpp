// UI controls as state: rectangles, hit order, presses by path and by touch, the tree dump and
// the controls' own rules.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
namespace ui = engine::ui;
using testing_support::EngineTest;

// Builds small UI scenes from canvases, rectangles and buttons, and checks how they measure, take
// touches, answer presses and print. The Make helpers hang objects under a canvas; the tests then
// set fields and ask the engine at once. Rectangles, hits, path presses and the tree dump are read
// without running a frame, while injected touches take effect as RunFrames runs. The expected
// numbers rest on a screen of 1000 x 2000 with y growing upwards, so an unmoved rectangle centres
// on (500, 1000). Listeners capture test locals by reference, so a control must not fire after
// those locals are gone.
class UIControlsTest : public testing_support::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
  }
  // Makes a root canvas that can take touches; without the GraphicRaycaster the graphics on it
  // could not be hit. A higher order puts the canvas in front. scaleFactor is screen pixels per
  // canvas unit, so 2 leaves a layout area of 500 x 1000 units.
  GameObject* MakeCanvas(const char* name, int order = 0, float scaleFactor = 1) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(ui::kUILayer);
    auto* c = go->AddComponent<ui::Canvas>();
    go->AddComponent<ui::GraphicRaycaster>();
    c->sortingOrder = order;
    c->scaleFactor = scaleFactor;
    go->AddComponent<ui::RectTransform>();
    return go;
  }
  // Makes a bare rectangle with no graphic, so it takes no touch itself and serves as a container.
  // The anchors keep their default, the parent's centre, which makes pos an offset from that
  // centre: {0, 400} on a canvas at scale 1 centres the rectangle at (500, 1400).
  ui::RectTransform* MakeRect(const char* name, GameObject* parent, Vector2 size, Vector2 pos = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(ui::kUILayer);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    return rt;
  }
  // The Image gives the button an area that raycasts can hit.
  ui::Button* MakeButton(const char* name, GameObject* parent, Vector2 size, Vector2 pos = {}) {
    auto* rt = MakeRect(name, parent, size, pos);
    rt->gameObject()->AddComponent<ui::Image>();
    return rt->gameObject()->AddComponent<ui::Button>();
  }
};

TEST_F(UIControlsTest, RectanglesFollowAnchorsPivotAndScale) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    float scale;
    Rect expected;
  };
  // The size column is a sizeDelta, added to the span between the anchors. The stretched case
  // spans 1000 x 2000, and -100 leaves 900 x 1900 with 50 on each side. In the top-left case the
  // pivot is the upper left corner and lands at (10, 1990), so the lower edge is 1990 - 50 = 1940.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, -20}, {200, 100}, 1, {450, 930, 200, 100}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}, 1, {50, 50, 900, 1900}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, 1, {10, 1940, 100, 50}},
      {"scaled about its pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, 2, {300, 900, 400, 200}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 150}, 1, {0, 20, 1000, 150}},
  };
  GameObject* canvas = MakeCanvas("Canvas");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rt = MakeRect("R", canvas, c.size, c.pos);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->transform().SetLocalScale({c.scale, c.scale, 1});
    const Rect r = rt->ScreenRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3);
    EXPECT_NEAR(r.y, c.expected.y, 1e-3);
    EXPECT_NEAR(r.width, c.expected.width, 1e-3);
    EXPECT_NEAR(r.height, c.expected.height, 1e-3);
    engine::DestroyImmediate(rt->gameObject());
  }
}

TEST_F(UIControlsTest, NestedRectanglesAndCanvasScale) {
  GameObject* canvas = MakeCanvas("Canvas", 0, 2);  // 500 x 1000 canvas units
  auto* panel = MakeRect("Panel", canvas, {200, 200}, {100, 0});
  // The panel's scale shrinks what lies in it as well: the child is 100 x 0.5 = 50 canvas units
  // wide and, at two pixels a unit, 100 pixels on screen.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  auto* child = MakeRect("Child", panel->gameObject(), {100, 100}, {100, 0});
  // Panel centre at canvas (350, 500); the child sits 100 panel units right, i.e. 50 canvas units.
  const Rect r = child->ScreenRect();
  EXPECT_NEAR(r.x, (400 - 25) * 2, 1e-3);
  EXPECT_NEAR(r.y, (500 - 25) * 2, 1e-3);
  EXPECT_NEAR(r.width, 100, 1e-3);
  // A plain object inside the layout passes its parent's rectangle on.
  GameObject* plain = GameObject::Create("Plain", panel->gameObject());
  auto* inner = MakeRect("Inner", plain, {0, 0});
  inner->StretchToParent();
  EXPECT_EQ(inner->ScreenRect(), panel->ScreenRect());
}

// Hits come front to back: the higher canvas first, then, within one canvas, the later sibling
// before the earlier. The three buttons share one centre, and the test takes the front one out of
// play by a different switch each time, so the touch must fall through to the next button behind.
TEST_F(UIControlsTest, HitsAreOrderedByCanvasThenDrawingOrder) {
  GameObject* low = MakeCanvas("Low", 0);
  GameObject* high = MakeCanvas("High", 10);
  auto* a = MakeButton("A", high, {300, 300});
  auto* b = MakeButton("B", low, {300, 300});
  auto* c = MakeButton("C", low, {300, 300});  // drawn after B
  const Vector2 centre{500, 1000};
  auto hits = ui::EventSystem::RaycastAll(centre);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject, a->gameObject());
  EXPECT_EQ(hits[1].gameObject, c->gameObject());
  EXPECT_EQ(hits[2].gameObject, b->gameObject());

  a->gameObject()->GetComponent<ui::Image>()->raycastTarget = false;
  EXPECT_EQ(ui::EventSystem::TopmostAt(centre), c->gameObject());
  auto* group = c->gameObject()->AddComponent<ui::CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(ui::EventSystem::TopmostAt(centre), b->gameObject());
  b->gameObject()->SetActive(false);
  EXPECT_EQ(ui::EventSystem::TopmostAt(centre), nullptr);
  EXPECT_TRUE(ui::EventSystem::RaycastAll({10, 10}).empty());
}

TEST_F(UIControlsTest, OnlyARootCanvasWithARaycasterTakesTouches) {
  GameObject* shown = MakeCanvas("Shown", 0);
  auto* button = MakeButton("Btn", shown, {300, 300});
  // A canvas drawn over it with no raycaster: its label and nested canvas take no touch.
  GameObject* logs = GameObject::Create("Logs");
  logs->SetLayer(ui::kUILayer);
  logs->AddComponent<ui::Canvas>()->sortingOrder = 10;
  logs->AddComponent<ui::RectTransform>();
  MakeRect("Log", logs, {300, 90})->gameObject()->AddComponent<ui::Text>();
  GameObject* nested = MakeRect("Nested", logs, {300, 300})->gameObject();
  // The nested canvas gets no raycaster of its own at any step: whether its image can be hit is
  // settled by the root canvas above it.
  nested->AddComponent<ui::Canvas>();
  nested->AddComponent<ui::Image>();
  const Vector2 centre{500, 1000};
  EXPECT_EQ(ui::EventSystem::TopmostAt(centre), button->gameObject());
  // With a raycaster the canvas and the canvas nested in it take touches; a disabled one takes none.
  auto* raycaster = logs->AddComponent<ui::GraphicRaycaster>();
  EXPECT_EQ(ui::EventSystem::TopmostAt(centre), nested);
  raycaster->SetEnabled(false);
  EXPECT_EQ(ui::EventSystem::TopmostAt(centre), button->gameObject());
}

// The view spans y = 800 to 1200 and the cell Above is centred at 1400, exactly on the tab. It is
// drawn after the tab, so without clipping it would win the touch. The hit test has to drop what
// lies outside an enclosing ScrollRect, even though the cell is active and its own rectangle
// contains the point.
TEST_F(UIControlsTest, AScrollViewsContentTakesTouchesOnlyInsideTheView) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* tab = MakeButton("Tab", canvas, {200, 100}, {0, 400});
  auto* view = MakeRect("View", canvas, {400, 400});
  view->gameObject()->AddComponent<ui::ScrollRect>()->content =
      engine::Handle<ui::RectTransform>(MakeRect("Content", view->gameObject(), {400, 1200}));
  engine::GameObject* content = view->gameObject()->FindChild("Content");
  // A cell scrolled above the view, under the tab, and one inside the view.
  auto* above = MakeButton("Above", content, {300, 100}, {0, 400});
  auto* inside = MakeButton("Inside", content, {300, 100}, {0, 0});
  const Vector2 tabCentre = ui::ScreenRectOf(*tab->gameObject()).center();
  EXPECT_EQ(ui::EventSystem::TopmostAt(tabCentre), tab->gameObject()) << "the cell outside the view is clipped";
  EXPECT_EQ(ui::EventSystem::TopmostAt(ui::ScreenRectOf(*inside->gameObject()).center()), inside->gameObject());
  EXPECT_EQ(ui::EventSystem::TopmostAt(ui::ScreenRectOf(*above->gameObject()).center()), tab->gameObject());
  // Without the scroll view nothing clips.
  view->gameObject()->GetComponent<ui::ScrollRect>()->SetEnabled(false);
  EXPECT_EQ(ui::EventSystem::TopmostAt(tabCentre), above->gameObject());
}

// The view covers x = 300 to 700, Page2 covers 700 to 1100 and the side button 800 to 1000, so
// both contain 900. An enabled PageSnapView clips hits as a ScrollRect does; switched off, it lets
// the later-drawn Page2 take the touch.
TEST_F(UIControlsTest, APagedViewsNeighbourPagesTakeNoTouchBesideTheView) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* side = MakeButton("Side", canvas, {200, 100}, {400, 0});
  auto* view = MakeRect("Pages", canvas, {400, 160});
  auto* content = MakeRect("Content", view->gameObject(), {400, 160});
  // The second page lies one view width to the right, over the side button.
  MakeButton("Page1", content->gameObject(), {400, 160}, {0, 0});
  MakeButton("Page2", content->gameObject(), {400, 160}, {400, 0});
  auto* paged = view->gameObject()->AddComponent<ui::PageSnapView>();
  paged->content = engine::Handle<ui::RectTransform>(content);
  const Vector2 sideCentre = ui::ScreenRectOf(*side->gameObject()).center();
  EXPECT_EQ(ui::EventSystem::TopmostAt(sideCentre), side->gameObject());
  paged->SetEnabled(false);
  EXPECT_EQ(ui::EventSystem::TopmostAt(sideCentre)->name(), "Page2");
}

// Compares two routes to the same answer: the live EventSystem query and a RaycastSnapshot built
// beforehand. They must agree on an unchanged scene, including at points where nothing is hit.
TEST_F(UIControlsTest, ASnapshotOfTheUIHitsWhatATouchWouldHitAtEveryPoint) {
  // Canvases in two orders, one drawn over them without a raycaster, a scroll view inside a paged
  // view (clips within clips) with cells inside and outside both, a switched-off target and group.
  GameObject* high = MakeCanvas("High", 5);  // walked first, drawn over the next
  GameObject* low = MakeCanvas("Low", 0);
  MakeButton("Wide", low, {900, 900});
  MakeButton("Corner", high, {200, 200}, {300, 300});
  MakeButton("NoTarget", high, {200, 200}, {-300, 300})->gameObject()->GetComponent<ui::Image>()->raycastTarget = false;
  MakeButton("GroupOff", high, {200, 200}, {-300, -300})->gameObject()->AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
  GameObject* logs = GameObject::Create("Logs");
  logs->SetLayer(ui::kUILayer);
  logs->AddComponent<ui::Canvas>()->sortingOrder = 10;
  logs->AddComponent<ui::RectTransform>();
  MakeButton("Log", logs, {300, 300});
  auto* pages = MakeRect("Pages", low, {500, 500});
  auto* pageContent = MakeRect("PageContent", pages->gameObject(), {500, 500});
  pages->gameObject()->AddComponent<ui::PageSnapView>()->content = engine::Handle<ui::RectTransform>(pageContent);
  auto* view = MakeRect("View", pageContent->gameObject(), {300, 300}, {100, 0});
  auto* cells = MakeRect("Cells", view->gameObject(), {300, 1200});
  view->gameObject()->AddComponent<ui::ScrollRect>()->content = engine::Handle<ui::RectTransform>(cells);
  MakeButton("Page1", pageContent->gameObject(), {150, 500}, {-175, 0});
  MakeButton("Page2", pageContent->gameObject(), {500, 500}, {500, 0});
  // Cell centres run from y = 1300 down to 550 in steps of 150, while the view shows 850 to 1150.
  // That leaves part of Cell1, the whole of Cell2 and part of Cell3 to hit; the other three are
  // clipped away.
  for (int i = 0; i < 6; ++i) MakeButton(("Cell" + std::to_string(i)).c_str(), cells->gameObject(), {280, 120}, {0, 300.0f - 150 * i});

  // Walks a grid of 41 x 41 points and returns how many different results the live query gave. A
  // point with no hit adds nullptr to the set, so that counts as a result too.
  auto agreeEverywhere = [&](const ui::RaycastSnapshot& snapshot) {
    std::set<GameObject*> seen;
    for (float x = 0; x <= 1000; x += 25)
      for (float y = 500; y <= 1500; y += 25) {
        GameObject* want = ui::EventSystem::TopmostAt({x, y});
        seen.insert(want);
        EXPECT_EQ(snapshot.TopmostAt({x, y}), want) << x << "," << y;
      }
    return seen.size();
  };
  // The seven are Wide, Corner, Page1, Cell1, Cell2, Cell3 and nullptr. Without this floor the
  // comparison could pass on a scene where hardly anything is hit.
  EXPECT_GE(agreeEverywhere(ui::RaycastSnapshot()), 7u) << "the points reach most of the scene";
  // Taken before a change, a snapshot keeps the UI as it stood; a new one sees the change.
  const ui::RaycastSnapshot before;
  GameObject* cell = cells->gameObject()->FindChild("Cell2");
  const Vector2 at = ui::ScreenRectOf(*cell).center();
  ASSERT_EQ(before.TopmostAt(at), cell);
  cell->SetActive(false);
  EXPECT_EQ(before.TopmostAt(at), cell);
  agreeEverywhere(ui::RaycastSnapshot());
}

// Press looks up a path, which may start below the root canvas, and reports why it could not
// click. The click count is checked beside the status, to show that a refused press leaves the
// handler alone.
TEST_F(UIControlsTest, PressByPathRunsTheHandlerUnlessSomethingIsInTheWay) {
  GameObject* canvas = MakeCanvas("Canvas - Popup", 100);
  auto* popup = MakeRect("Popup_Test", canvas, {800, 600});
  auto* container = MakeRect("Container", popup->gameObject(), {800, 600});
  auto* button = MakeButton("Btn_Close", container->gameObject(), {100, 100}, {300, 200});
  int clicks = 0;
  button->onClick.Add(this, [&] { ++clicks; });

  auto r = ui::Press("Popup_Test/Container/Btn_Close");
  EXPECT_EQ(r.status, ui::PressResult::Status::Pressed) << r.Describe();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui::Press("Popup_Test/Container/Btn_Missing").status, ui::PressResult::Status::NotFound);
  EXPECT_EQ(ui::Press("Popup_Test/Container").status, ui::PressResult::Status::NoHandler);

  button->interactable = false;
  EXPECT_EQ(ui::Press("Popup_Test/Container/Btn_Close").status, ui::PressResult::Status::NotInteractable);
  button->interactable = true;
  // The group sits two levels above the button, so its interactable flag has to be looked for up
  // the chain of parents.
  auto* group = popup->gameObject()->AddComponent<ui::CanvasGroup>();
  group->interactable = false;
  EXPECT_EQ(ui::Press("Popup_Test/Container/Btn_Close").status, ui::PressResult::Status::NotInteractable);
  group->interactable = true;

  // A full-screen raycast image on a higher canvas takes the press.
  GameObject* block = MakeCanvas("Touch Block", 1000);
  block->GetComponent<ui::RectTransform>()->StretchToParent();
  // A fully transparent image still takes raycasts, so colour plays no part in what blocks a
  // press.
  block->AddComponent<ui::Image>()->color = engine::Color::Clear();
  r = ui::Press("Popup_Test/Container/Btn_Close");
  EXPECT_EQ(r.status, ui::PressResult::Status::Blocked);
  EXPECT_EQ(r.detail, "Touch Block");
  EXPECT_EQ(clicks, 1);
  block->SetActive(false);
  EXPECT_TRUE(ui::Press("Popup_Test/Container/Btn_Close"));
  EXPECT_EQ(clicks, 2);

  // The button's own object stays active; its parent alone is off, and the press still reports
  // Inactive.
  container->gameObject()->SetActive(false);
  EXPECT_EQ(ui::Press("Popup_Test/Container/Btn_Close").status, ui::PressResult::Status::Inactive);
}

// An index counts from 1 among siblings of the same name, in child order. FindUIObject reads such
// paths and PathOf writes them, and the two must stay in step: a path that PathOf prints has to
// lead back to the same object, so a change to one needs the other changed as well.
TEST_F(UIControlsTest, ASiblingIndexNamesEachOfSameNamedCopiesAndTheirPathsFindThem) {
  // Three copies of one cell side by side, the second switched off, beside a cell of another name.
  GameObject* canvas = MakeCanvas("Canvas - World");
  auto* content = MakeRect("Content", canvas, {600, 100});
  int pressed[3] = {0, 0, 0};
  ui::Button* cells[3];
  for (int i = 0; i < 3; ++i) {
    cells[i] = MakeButton("Box", content->gameObject(), {100, 100}, {-200.0f + 200.0f * static_cast<float>(i), 0});
    cells[i]->onClick.Add(this, [&pressed, i] { ++pressed[i]; });
  }
  MakeRect("Other", content->gameObject(), {10, 10}, {0, 300});
  cells[1]->gameObject()->SetActive(false);

  struct Case {
    const char* path;
    GameObject* found;
  };
  const Case cases[] = {
      {"Canvas - World/Content/Box", cells[0]->gameObject()},
      {"Canvas - World/Content/Box#1", cells[0]->gameObject()},
      {"Canvas - World/Content/Box#2", cells[1]->gameObject()},  // inactive ones count
      {"Canvas - World/Content/Box#3", cells[2]->gameObject()},
      {"Canvas - World/Content/Box#4", nullptr},
      {"Canvas - World/Content/Box#0", nullptr},
      {"Canvas - World/Content/Box#x", nullptr},  // no index: a name of its own
      {"Canvas - World/Content/Other#1", content->gameObject()->child(3)},
      {"Content/Box#3", cells[2]->gameObject()},
  };
  for (const Case& c : cases) EXPECT_EQ(ui::FindUIObject(c.path), c.found) << c.path;

  // Paths name the copies apart, and find what they name; a single child stays plain.
  EXPECT_EQ(ui::PathOf(*cells[0]->gameObject()), "Canvas - World/Content/Box");
  EXPECT_EQ(ui::PathOf(*cells[1]->gameObject()), "Canvas - World/Content/Box#2");
  EXPECT_EQ(ui::PathOf(*cells[2]->gameObject()), "Canvas - World/Content/Box#3");
  GameObject* icon = MakeRect("Icon", cells[2]->gameObject(), {50, 50})->gameObject();
  icon->AddComponent<ui::Image>();
  EXPECT_EQ(ui::PathOf(*icon), "Canvas - World/Content/Box#3/Icon");
  EXPECT_EQ(ui::FindUIObject(ui::PathOf(*icon)), icon);

  // The icon lies over the centre of the cell, yet the press goes through: a hit on the target's
  // own child does not count as being in the way.
  EXPECT_TRUE(ui::Press("Canvas - World/Content/Box#3"));
  EXPECT_EQ(ui::Press("Canvas - World/Content/Box#2").status, ui::PressResult::Status::Inactive);
  EXPECT_EQ(pressed[0], 0);
  EXPECT_EQ(pressed[2], 1);
  // Stacked on the first, the third lies over it: the press names the cover by its index.
  cells[2]->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition = {-200, 0};
  // The third box now shares x = -200 with the first, and its icon is the front graphic there. The
  // result names the icon through its parent's index; without the #3 the path would point into the
  // first box.
  const ui::PressResult r = ui::Press("Canvas - World/Content/Box");
  EXPECT_EQ(r.status, ui::PressResult::Status::Blocked);
  EXPECT_EQ(r.detail, "Canvas - World/Content/Box#3/Icon");
  EXPECT_EQ(pressed[0], 0);
}

TEST_F(UIControlsTest, PersistentCallsReachOperationsByName) {
  struct Target : engine::Component {
    std::string got;
    int plain = 0;
    void Open(std::string name) { got = name; }
    void Ping() { ++plain; }
  };
  // The button's calls hold an object and an operation name, so both names are registered before
  // the press. Open receives the string stored in the call, while Ping takes no argument.
  engine::ComponentRegistry::RegisterOperation<Target, std::string>("Open", &Target::Open);
  engine::ComponentRegistry::RegisterOperation<Target>("Ping", &Target::Ping);
  GameObject* canvas = MakeCanvas("Canvas");
  auto* button = MakeButton("Btn_Shop", canvas, {100, 100});
  GameObject* host = GameObject::Create("Host");
  auto* target = host->AddComponent<Target>();
  button->persistentCalls.push_back({engine::Handle<GameObject>(host), "Open", "Shop"});
  button->persistentCalls.push_back({engine::Handle<GameObject>(host), "Ping", ""});
  EXPECT_TRUE(ui::Press("Btn_Shop"));
  EXPECT_EQ(target->got, "Shop");
  EXPECT_EQ(target->plain, 1);
  engine::DestroyImmediate(host);
  EXPECT_TRUE(ui::Press("Btn_Shop"));  // a call whose target is gone does nothing
}

// The injector queues touches, and frames work them off. A press becomes a click when it is
// released on the control where it began, unless an enclosing scroll view has turned it into a
// drag.
TEST_F(UIControlsTest, TouchesPressAndDragControls) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* button = MakeButton("Btn", canvas, {200, 200});
  int clicks = 0;
  button->onClick.Add(this, [&] { ++clicks; });
  const Vector2 centre{500, 1000};

  engine::TouchInjector::Tap(centre);
  RunFrames(1);
  EXPECT_EQ(clicks, 0);  // down in this frame
  RunFrames(1);
  EXPECT_EQ(clicks, 1);  // up in the next

  // Released elsewhere: no click.
  engine::TouchInjector::Down(0, centre);
  engine::TouchInjector::Move(0, {900, 100});
  engine::TouchInjector::Up(0);
  RunFrames(3);
  EXPECT_EQ(clicks, 1);

  // Inside a scroll view a drag scrolls and the press does not click.
  auto* view = MakeRect("Scroll View", canvas, {400, 400}, {0, 0});
  view->gameObject()->AddComponent<ui::Image>();
  auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
  auto* content = MakeRect("Content", view->gameObject(), {400, 1200});
  // Anchors and pivot at the top edge put the content's top on the view's top, at y = 1200. The
  // content is 1200 high in a view of 400, so 800 units can scroll and the list starts at its top
  // end, where the normalized position is 1.
  content->anchorMin = content->anchorMax = {0.5f, 1};
  content->pivot = {0.5f, 1};
  scroll->content = engine::Handle<ui::RectTransform>(content);
  scroll->horizontal = false;
  auto* item = MakeButton("Item", content->gameObject(), {300, 100}, {0, -50});
  auto* itemRect = item->gameObject()->GetComponent<ui::RectTransform>();
  itemRect->anchorMin = itemRect->anchorMax = {0.5f, 1};
  int itemClicks = 0;
  item->onClick.Add(this, [&] { ++itemClicks; });
  // Taken after the item's anchors are set, which centres it on y = 1150, inside the view. With
  // the default anchors it would be at 550, below the view, and the touch would miss it.
  const Vector2 itemCentre = itemRect->ScreenCenter();
  engine::TouchInjector::Down(0, itemCentre);
  engine::TouchInjector::Move(0, itemCentre + Vector2{0, 5});   // within the threshold
  engine::TouchInjector::Move(0, itemCentre + Vector2{0, 200});  // a drag: the content moves up
  engine::TouchInjector::Up(0);
  RunFrames(5);
  EXPECT_EQ(itemClicks, 0);
  EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
  EXPECT_FALSE(scroll->isDragging());
}

TEST_F(UIControlsTest, TogglesSlidersAndInputFields) {
  GameObject* canvas = MakeCanvas("Canvas");
  auto* trt = MakeRect("Tgl", canvas, {100, 100}, {-300, 0});
  trt->gameObject()->AddComponent<ui::Image>();
  auto* toggle = trt->gameObject()->AddComponent<ui::Toggle>();
  std::vector<bool> seen;
  toggle->onValueChanged.Add(this, [&](bool on) { seen.push_back(on); });
  EXPECT_TRUE(ui::Press("Tgl"));
  EXPECT_TRUE(ui::Press("Tgl"));
  toggle->SetIsOn(false);  // unchanged: no event
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));

  auto* srt = MakeRect("Sld", canvas, {400, 50}, {0, -300});
  srt->gameObject()->AddComponent<ui::Image>();
  auto* slider = srt->gameObject()->AddComponent<ui::Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  // The bounds and wholeNumbers are set first, since SetValue applies them: 3.6 becomes 4 and 25
  // is held at 10.
  slider->SetValue(3.6f);
  EXPECT_EQ(slider->value(), 4);
  slider->SetValue(25);
  EXPECT_EQ(slider->value(), 10);
  // The slider spans x = 300 to 700 at y = 700, so x = 400 stands for 2.5 on the scale of 0 to 10.
  engine::TouchInjector::Tap({300 + 100, 1000 - 300});  // a quarter along the slider
  RunFrames(2);
  EXPECT_NEAR(slider->value(), 3, 1e-6);  // 2.5, rounded half away from zero

  auto* irt = MakeRect("Input", canvas, {400, 80}, {0, 300});
  irt->gameObject()->AddComponent<ui::Image>();
  auto* field = irt->gameObject()->AddComponent<ui::InputField>();
  field->characterLimit = 4;
  std::string changed;
  field->onValueChanged.Add(this, [&](const std::string& t) { changed = t; });
  // The limit counts characters, not bytes: two of three bytes and two of one make four characters
  // in eight bytes, and the c is dropped. The literal is split because a hex escape takes in the
  // hex digits that follow it, so abc right behind it would be read as part of the last escape.
  field->SetText("\xE3\x81\x82\xE3\x81\x84" "abc");  // two three-byte characters, then three more
  EXPECT_EQ(field->text(), "\xE3\x81\x82\xE3\x81\x84" "ab");
  EXPECT_EQ(changed, field->text());
  EXPECT_TRUE(ui::Press("Input"));
  EXPECT_TRUE(field->isFocused());
  std::string ended;
  // Added after the field has gained focus, so the text it receives can come from the deactivation
  // alone.
  field->onEndEdit.Add(this, [&](const std::string& t) { ended = t; });
  field->DeactivateInputField();
  EXPECT_EQ(ended, field->text());
}

// The dump gives one line to an object, indented by two spaces a level, in child order. The whole
// text is compared, so a change of wording, spacing or order in DumpUITree has to be made here
// too.
TEST_F(UIControlsTest, DumpShowsTheVisibleTree) {
  GameObject* canvas = MakeCanvas("Canvas - Popup", 100);
  auto* popup = MakeRect("Popup_Test", canvas, {800, 600});
  auto* title = MakeRect("Txt_Title", popup->gameObject(), {400, 80});
  // Holds a newline, quotes and backslashes, which the dump must escape to keep the text on one
  // line.
  title->gameObject()->AddComponent<ui::Text>("Hello <sprite=1>\nthere \"C:\\x\"");
  auto* close = MakeButton("Btn_Close", popup->gameObject(), {80, 80});
  close->interactable = false;
  auto* tgl = MakeRect("Tgl_Sound", popup->gameObject(), {80, 80});
  tgl->gameObject()->AddComponent<ui::Toggle>()->SetIsOnWithoutNotify(true);
  auto* hidden = MakeRect("Hidden", popup->gameObject(), {10, 10});
  hidden->gameObject()->SetActive(false);
  GameObject::Create("Not UI");  // no canvas: not dumped

  const std::string expected =
      "Canvas - Popup [Canvas] order=100\n"
      "  Popup_Test\n"
      "    Txt_Title [Text] \"Hello <sprite=1>\\nthere \\\"C:\\\\x\\\"\"\n"
      "    Btn_Close [Image, Button] not interactable\n"
      "    Tgl_Sound [Toggle] on\n";
  EXPECT_EQ(ui::DumpUITree(), expected);
  ui::DumpOptions all;
  // The default dump leaves Hidden out; with this option it appears at its place in the tree,
  // marked as inactive.
  all.includeInactive = true;
  EXPECT_NE(ui::DumpUITree(all).find("    Hidden inactive\n"), std::string::npos);
}

}  // namespace
