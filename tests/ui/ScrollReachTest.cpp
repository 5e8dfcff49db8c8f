// Whether a touch reaches a control outside its scroll view: only when the view can scroll it in
// (its content reaches past the view in a direction it scrolls) or page it in; and the press by
// path refuses a control off the screen or outside its view, naming which.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TouchReach.h"
#include "engine/ui/UITree.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;
using Kind = ui::ViewReach::Kind;

// Small canvases are built by hand and the reach functions are asked about one control in them.
// Canvas, Rect and Button make the objects, each putting its object on the UI layer; the tests
// then add a ScrollRect or PageSnapView and link it to its content. A frame is run after building
// and before the questions. ViewReachOf judges a single control, FindUnreachableControls walks a
// whole canvas, and Press tries a control by its path, so the first test also checks that the
// first two agree.
class ScrollReachTest : public testing_support::UISceneTest {
 protected:
  GameObject* Canvas() {
    GameObject* go = GameObject::Create("Canvas");
    go->SetLayer(ui::kUILayer);
    go->AddComponent<ui::Canvas>();
    go->AddComponent<ui::GraphicRaycaster>();
    go->AddComponent<ui::RectTransform>();
    return go;
  }
  GameObject* Rect(const char* name, GameObject* parent, Vector2 size, Vector2 pos = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(ui::kUILayer);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    return go;
  }
  GameObject* Button(const char* name, GameObject* parent, Vector2 pos, Vector2 size = {100, 80}) {
    GameObject* go = Rect(name, parent, size, pos);
    go->AddComponent<ui::Image>();
    go->AddComponent<ui::Button>();
    return go;
  }
};

// A list view of 400 x 200 in the middle of the screen, its content of the given size, and a cell
// at a place in the content.
TEST_F(ScrollReachTest, ACellOutsideItsViewComesInOnlyWhenTheViewCanScrollItIn) {
  struct Case {
    const char* name;
    bool horizontal, vertical;
    bool contentSet;
    Vector2 contentSize;
    Vector2 cell;
    bool cellInContent;
    Kind kind;
  };
  // Positions are offsets from the parent's centre. In the long list the view reaches 100 down
  // from the centre and the content 500, so a cell at -400 is hidden but can be scrolled in. In
  // the wide row the view reaches 200 to the right and the content 600, so a cell at 400 can come
  // in while one at 1500 lies beyond the row's end.
  const Case cases[] = {
      {"a cell inside the view", false, true, true, {400, 1000}, {0, 0}, true, Kind::Inside},
      {"below the view in a long list", false, true, true, {400, 1000}, {0, -400}, true, Kind::ScrollsIn},
      {"below, the content no longer than the view", false, true, true, {400, 200}, {0, -400}, true, Kind::Never},
      {"below, no content set", false, true, false, {400, 1000}, {0, -400}, true, Kind::Never},
      {"below, the list scrolls only across", true, false, true, {400, 1000}, {0, -400}, true, Kind::Never},
      {"right of the view in a wide row", true, false, true, {1200, 200}, {400, 0}, true, Kind::ScrollsIn},
      {"right of the view, past the row's end", true, false, true, {1200, 200}, {1500, 0}, true, Kind::Never},
      {"right, the row scrolls only down", false, true, true, {1200, 200}, {400, 0}, true, Kind::Never},
      {"beside the view but not in its content", false, true, true, {400, 1000}, {0, -400}, false, Kind::Never},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* canvas = Canvas();
    GameObject* view = Rect("List", canvas, {400, 200});
    auto* scroll = view->AddComponent<ui::ScrollRect>();
    scroll->horizontal = c.horizontal;
    scroll->vertical = c.vertical;
    GameObject* content = Rect("Content", view, c.contentSize);
    // The content object exists in each case, but without this link the view has nothing to
    // scroll, and the cell counts as out of reach.
    if (c.contentSet) scroll->content = engine::Handle<ui::RectTransform>(content->GetComponent<ui::RectTransform>());
    // A cell placed directly under the view does not move with the content, so scrolling cannot
    // help it even where the list is long enough.
    GameObject* cell = Button("Cell", c.cellInContent ? content : view, c.cell);
    RunFrames(1);
    const ui::ViewReach reach = ui::ViewReachOf(*cell);
    EXPECT_EQ(reach.kind, c.kind);
    // The view is named even when it can't bring the cell in, since the message below needs its
    // path.
    EXPECT_EQ(reach.view, view);
    std::vector<std::string> found;
    // Path and reason are joined so that one comparison checks both, and a failure prints them.
    for (const ui::UnreachableControl& u : ui::FindUnreachableControls(*canvas)) found.push_back(u.path + ": " + u.why);
    if (c.kind == Kind::Never)
      EXPECT_EQ(found, std::vector<std::string>{ui::PathInLayout(*cell, *canvas) +
                                                ": it lies outside its view Canvas/List, which cannot scroll it in"});
    else
      EXPECT_TRUE(found.empty()) << found.front();
    // The shift is in screen units, so it can be added straight to the centre of the cell's screen
    // rectangle.
    if (c.kind == Kind::ScrollsIn) {
      // The shift the explorer drags by brings the cell's centre into the view.
      const engine::Rect viewRect = ui::ScreenRectOf(*view);
      const Vector2 moved = ui::ScreenRectOf(*cell).center() + reach.shift;
      EXPECT_TRUE(moved.x >= viewRect.x && moved.x <= viewRect.x + viewRect.width && moved.y >= viewRect.y &&
                  moved.y <= viewRect.y + viewRect.height);
    }
    engine::Destroy(canvas);
    // The frame lets the destruction take effect before the next case builds a canvas with the
    // same names.
    RunFrames(1);
  }
}

TEST_F(ScrollReachTest, APageBesideTheViewPagesInWhileItIsShown) {
  GameObject* canvas = Canvas();
  GameObject* view = Rect("Pages", canvas, {400, 200});
  GameObject* content = Rect("Content", view, {400, 200});
  Button("Page1", content, {0, 0}, {400, 200});
  // Both pages are created at the same anchored position; the layout of the paged view is what
  // sets the second one beside the first.
  GameObject* second = Rect("Page2", content, {400, 200});
  GameObject* buy = Button("Btn_Buy", second, {0, 0});
  auto* paged = view->AddComponent<ui::PageSnapView>();
  paged->content = engine::Handle<ui::RectTransform>(content->GetComponent<ui::RectTransform>());
  // Run after the pages and the content link are in place, as the layout works on them.
  paged->UpdateLayout();
  RunFrames(1);
  EXPECT_EQ(ui::ViewReachOf(*buy).kind, Kind::PagesIn);
  EXPECT_TRUE(ui::FindUnreachableControls(*canvas).empty());
  // A switched-off view clips nothing: the control is hit where it lies.
  paged->SetEnabled(false);
  EXPECT_EQ(ui::ViewReachOf(*buy).kind, Kind::NoView);
}

TEST_F(ScrollReachTest, APressRefusesAControlOffTheScreenOrOutsideItsView) {
  GameObject* canvas = Canvas();
  int clicks = 0;
  // The handler is there to prove a negative: a refused press must not reach onClick, so the
  // counter has to be 0 at the end.
  Button("Btn_Far", canvas, {900, 0})->GetComponent<ui::Button>()->onClick.Add(this, [&] { ++clicks; });
  GameObject* view = Rect("List", canvas, {400, 200});
  view->AddComponent<ui::ScrollRect>()->content =
      engine::Handle<ui::RectTransform>(Rect("Content", view, {400, 1000})->GetComponent<ui::RectTransform>());
  // The cell is 400 below the middle of the screen, at y = 600. That is on the screen but outside
  // the view, which spans 900 to 1100, so the refusal must name the view and not the screen.
  Button("Cell", view->FindChild("Content"), {0, -400})->GetComponent<ui::Button>()->onClick.Add(this, [&] { ++clicks; });
  RunFrames(1);
  struct Case {
    const char* path;
    ui::PressResult::Status status;
    const char* described;
  };
  // The first text gives the control's screen position: the centre at x = 500 plus the offset of
  // 900 is 1400.
  const Case cases[] = {
      {"Canvas/Btn_Far", ui::PressResult::Status::OffScreen, "off the screen: Canvas/Btn_Far at (1400, 1000)"},
      {"Canvas/List/Content/Cell", ui::PressResult::Status::OutsideView,
       "outside its list's view (scroll it with drag-ui): Canvas/List"},
  };
  for (const Case& c : cases) {
    const ui::PressResult r = ui::Press(c.path);
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.Describe(), c.described);
  }
  EXPECT_EQ(clicks, 0);
}

}  // namespace
