// The paged snap view (pages are the shown children, moves by number, page events, swipes), the
// recycling list view (cells only for the rows in view, taken and given back by index, switched off
// it takes nothing), the grid layout group and the headless text measure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/RecycleScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

class ViewsTest : public testing_support::UISceneTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, because the objects below are created in the scene it
    // prepares.
    UISceneTest::SetUp();
    canvas = GameObject::Create("Canvas");
    canvas->SetLayer(ui::kUILayer);
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::GraphicRaycaster>();
    canvas->AddComponent<ui::RectTransform>();
  }
  // Makes a child on the UI layer with the given size; position and anchors keep their defaults.
  static ui::RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(ui::kUILayer);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->sizeDelta = size;
    return rt;
  }
  GameObject* canvas = nullptr;
};

// ---- paged snap view

class PageSnapViewTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    ui::RectTransform* viewRect = Rect(canvas, "Pager", {500, 200});
    viewRect->gameObject()->AddComponent<ui::Image>();
    content = Rect(viewRect->gameObject(), "Content", {500, 200});
    // Each page is as wide as the view, so page n rests with the content at -500 * n.
    for (int i = 0; i < 3; ++i) pages.push_back(Rect(content->gameObject(), "Page" + std::to_string(i), {500, 200}));
    view = viewRect->gameObject()->AddComponent<ui::PageSnapView>();
    view->content = content;
    // Lays the pages out now, after the content is set, so tests can move between them without
    // running a frame.
    view->UpdateLayout();
    // Added after the first layout, so changes holds only what a test itself causes.
    view->onPageChange.Add(this, [this](int page) { changes.push_back(page); });
  }
  ui::RectTransform* content = nullptr;
  std::vector<ui::RectTransform*> pages;
  ui::PageSnapView* view = nullptr;
  std::vector<int> changes;
};

TEST_F(PageSnapViewTest, PagesAreTheShownChildrenSideBySide) {
  EXPECT_EQ(view->PageCount(), 3);
  // A hidden child takes neither a page number nor space, so the third child moves up to x 500.
  pages[1]->gameObject()->SetActive(false);
  EXPECT_EQ(view->PageCount(), 2);
  view->UpdateLayout();
  EXPECT_FLOAT_EQ(pages[0]->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(pages[2]->anchoredPosition.x, 500) << "the third child is the second page";
  view->GoToScreen(1);
  // The pages stay where they are in the content; it is the content that moves left by one page
  // width.
  EXPECT_FLOAT_EQ(content->anchoredPosition.x, -500);
}

TEST_F(PageSnapViewTest, AMoveOutsideThePagesIsIgnoredAndOnlyAChangeIsAnnounced) {
  struct Case {
    int ask;
    int page;
  };
  // Valid pages are 0 to 2, so 3 and -1 leave the view on page 2. Asking for 2 again is no change,
  // which leaves just two announcements, 2 and 0.
  for (const Case& c : {Case{2, 2}, Case{3, 2}, Case{-1, 2}, Case{2, 2}, Case{0, 0}}) {
    view->GoToScreen(c.ask);
    EXPECT_EQ(view->CurrentPage(), c.page) << "asked " << c.ask;
  }
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
  // Hiding the page it rests on brings it back into range.
  view->GoToScreen(2);
  // Two pages remain, so index 2 no longer exists; the next layout falls back to the last page, 1,
  // and announces it.
  pages[2]->gameObject()->SetActive(false);
  view->UpdateLayout();
  EXPECT_EQ(view->CurrentPage(), 1);
  EXPECT_EQ(changes.back(), 1);
}

TEST_F(PageSnapViewTest, ASwipeTurnsOnePageAndAShortDragSnapsBack) {
  // The view sits in the middle of the 1000 x 2000 screen.
  struct Case {
    float fromX, toX;
    int page;
  };
  // Each drag starts on the page the one before it left. 200 pixels to the left turn to page 1, 30
  // pixels are too few and snap back, 200 to the right return to page 0, and the same again stays
  // there because no page comes before it.
  for (const Case& c : {Case{600, 400, 1}, Case{600, 570, 1}, Case{400, 600, 0}, Case{400, 600, 0}}) {
    engine::TouchInjector::Down(0, {c.fromX, 1000});
    // The press gets a frame of its own, so the moves that follow are seen as a drag and not as
    // part of the touch going down.
    RunFrames(1);
    for (int step = 1; step <= 5; ++step) {
      engine::TouchInjector::Move(0, {c.fromX + (c.toX - c.fromX) * static_cast<float>(step) / 5, 1000});
      RunFrames(1);
    }
    engine::TouchInjector::Up(0);
    // One frame after release the content must already rest exactly on a page.
    RunFrames(1);
    EXPECT_EQ(view->CurrentPage(), c.page) << c.fromX << " -> " << c.toX;
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -500.0f * static_cast<float>(c.page)) << "resting on a page";
  }
}

// ---- recycling list view

// A cell and data source that records every call.
class Source : public engine::Component, public ui::IRecycleCellSource, public ui::IRecycleDataSource {
 public:
  // Reuses the cell given back last and makes a new one only when the pool is empty, so made is
  // the largest number of cells ever out at once.
  GameObject* GetObject(int index) override {
    taken.push_back(index);
    GameObject* cell = nullptr;
    if (!pool.empty()) {
      cell = pool.back();
      pool.pop_back();
      cell->SetActive(true);
    } else {
      cell = GameObject::Create("Cell" + std::to_string(made++), gameObject());
      cell->AddComponent<ui::RectTransform>();
    }
    return cell;
  }
  void ReturnObject(GameObject* cell) override {
    returned.push_back(cell->name());
    cell->SetActive(false);
    // Takes the cell out of the list's content again, so cells waiting in the pool are not among
    // the rows.
    cell->SetParent(gameObject(), false);
    pool.push_back(cell);
  }
  // Keeps the cell's name with the row it was filled for, which shows which object served which
  // index.
  void ProvideData(GameObject* cell, int index) override { filled.emplace_back(cell->name(), index); }

  int made = 0;
  std::vector<GameObject*> pool;
  std::vector<int> taken;
  std::vector<std::string> returned;
  std::vector<std::pair<std::string, int>> filled;
};

class RecycleScrollViewTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    ui::RectTransform* viewRect = Rect(canvas, "List", {200, 800});  // 8 rows of 100 in view
    viewRect->gameObject()->AddComponent<ui::Image>();
    ui::RectTransform* content = Rect(viewRect->gameObject(), "Content", {200, 0});
    source = viewRect->gameObject()->AddComponent<Source>();
    view = viewRect->gameObject()->AddComponent<ui::RecycleScrollView>();
    view->content = content;
    // A row's cell is placed by its middle: row 3 sits at -(3 * 100 + 50) = -350.
    view->cellSize = {200, 100};
    // Switched off before the sources are given, so a test can set the count, lines and cell size
    // before any cell is taken.
    view->SetEnabled(false);
    view->SetCellSource(source);
    view->SetDataSource(source);
  }
  Source* source = nullptr;
  ui::RecycleScrollView* view = nullptr;
};

TEST_F(RecycleScrollViewTest, SwitchedOffItTakesNothingAndSwitchedOnItFillsTheView) {
  view->SetTotalCount(100);
  EXPECT_TRUE(source->taken.empty());
  view->SetEnabled(true);
  // The rows are there straight after enabling, without a frame in between.
  EXPECT_EQ(view->ShownIndices(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(source->made, 8);
  ASSERT_EQ(source->filled.size(), 8u);
  EXPECT_EQ(source->filled[3], (std::pair<std::string, int>{"Cell3", 3}));
  EXPECT_EQ(view->CellOf(3)->parent(), view->content->gameObject()) << "a taken cell goes under the content";
  // Row 3's cell is the fourth line down from the top.
  EXPECT_FLOAT_EQ(view->CellOf(3)->GetComponent<ui::RectTransform>()->anchoredPosition.y, -350);
}

TEST_F(RecycleScrollViewTest, ScrollingGivesBackTheRowsThatLeaveBeforeTakingTheNewOnes) {
  view->SetTotalCount(100);
  view->SetEnabled(true);
  // Forgets the first fill, so taken shows only what scrolling asks for.
  source->taken.clear();
  // The view now covers 350 to 1150, which cuts into row 3 at the top and row 11 at the bottom:
  // nine rows instead of eight.
  view->SetScrollPosition(350);  // rows 3 .. 11 overlap the view
  EXPECT_EQ(view->ShownIndices(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(source->returned, (std::vector<std::string>{"Cell0", "Cell1", "Cell2"}));
  EXPECT_EQ(source->taken, (std::vector<int>{8, 9, 10, 11}));
  // Cells 0, 1 and 2 were given back in that order and the pool hands out the last one first, so
  // Cell2 serves row 8.
  EXPECT_EQ(view->CellOf(8)->name(), "Cell2") << "the source's pool serves the new rows";
  // Three of the four new rows reuse returned cells and one needs a new cell. Taking before giving
  // back would have made 12.
  EXPECT_EQ(source->made, 9);
  // Past the end the position stops at the last row.
  view->SetScrollPosition(1e6f);
  // 100 rows of 100 less the 800 in view.
  EXPECT_FLOAT_EQ(view->scrollPosition(), 9200);
  EXPECT_EQ(view->ShownIndices().back(), 99);
  EXPECT_LE(source->made, 9);
}

TEST_F(RecycleScrollViewTest, AFingerDragScrollsTheList) {
  view->SetTotalCount(100);
  view->SetEnabled(true);
  // The middle of the screen, which lies over the list.
  engine::TouchInjector::Down(0, {500, 1000});
  RunFrames(1);
  for (int step = 1; step <= 4; ++step) {
    engine::TouchInjector::Move(0, {500, 1000.0f + 75.0f * static_cast<float>(step)});
    RunFrames(1);
  }
  engine::TouchInjector::Up(0);
  RunFrames(1);
  // The first move crosses the drag threshold and the rest scroll: the finger went up 300 pixels,
  // the list follows from the point the drag began.
  EXPECT_GT(view->scrollPosition(), 200);
  // Four moves of 75 make 300, the most the list can follow.
  EXPECT_LE(view->scrollPosition(), 300);
  // Beyond 200 the rows 0 and 1 are completely out of view.
  EXPECT_GE(view->FirstShownIndex(), 2);
}

TEST_F(RecycleScrollViewTest, SeveralCellsALineAndJumpsToARow) {
  view->lines = 3;
  view->cellSize = {60, 100};
  // 31 cells at three a line fill 10 lines and leave one cell on an eleventh.
  view->SetTotalCount(31);
  view->SetEnabled(true);
  // Eight lines are in view with three cells each.
  EXPECT_EQ(view->ShownIndices().size(), 24u);
  view->ScrollToCell(29);  // line 9: the end of 11 lines stops it at line 3
  EXPECT_FLOAT_EQ(view->scrollPosition(), 300);
  EXPECT_EQ(view->FirstShownIndex(), 9);
  EXPECT_EQ(view->ShownIndices().back(), 30);
  // 11 % 3 = 2, the last of three columns, one cell width of 60 to the right of the middle one.
  const auto* third = view->CellOf(11)->GetComponent<ui::RectTransform>();
  EXPECT_FLOAT_EQ(third->anchoredPosition.x, 60) << "the third cell of a line is right of the middle";
  view->RefillCells(0);
  EXPECT_EQ(view->FirstShownIndex(), 0);
  EXPECT_FLOAT_EQ(view->scrollPosition(), 0);
}

// ---- grid layout and text measure

TEST_F(ViewsTest, AGridLaysOutTheShownChildrenInRowsAroundItsMiddle) {
  ui::RectTransform* group = Rect(canvas, "Grid", {400, 400});
  auto* grid = group->gameObject()->AddComponent<ui::GridLayoutGroup>();
  // Two columns are 2 * 100 + 10 = 210 wide, which puts their middles at -55 and 55. Two rows are
  // 2 * 50 + 20 = 120 high, with middles at 35 and -35.
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->constraintCount = 2;
  std::vector<ui::RectTransform*> cells;
  // Made 1 by 1, so the size checked at the end can only come from the grid.
  for (int i = 0; i < 4; ++i) cells.push_back(Rect(group->gameObject(), "C" + std::to_string(i), {1, 1}));
  // The hidden child leaves no gap: C2 takes the second place in the first row.
  cells[1]->gameObject()->SetActive(false);
  RunFrames(1);
  // Three shown cells, two a row: (C0, C2) then C3.
  EXPECT_EQ(cells[0]->anchoredPosition, (Vector2{-55, 35}));
  EXPECT_EQ(cells[2]->anchoredPosition, (Vector2{55, 35}));
  EXPECT_EQ(cells[3]->anchoredPosition, (Vector2{-55, -35}));
  EXPECT_EQ(cells[3]->sizeDelta, (Vector2{100, 50}));
}

TEST(TextMetricsTest, HalfAFontSizeACharacterTagsFreeSpritesOneSize) {
  struct Case {
    const char* text;
    float width;
  };
  // At font size 20 a character is 10 wide, so four make 40. A sprite counts 20, the widest line
  // decides when there are several, the two Korean letters count as two characters whatever their
  // byte length, and a lone "<" that opens no tag is counted like any other character.
  for (const Case& c : {Case{"", 0}, Case{"abcd", 40}, Case{"<color=#fff>ab</color>", 20}, Case{"<sprite=3>a", 30},
                        Case{"ab\nabcdef", 60}, Case{"가나", 20}, Case{"a < b", 50}}) {
    EXPECT_FLOAT_EQ(ui::PreferredWidth(c.text, 20), c.width) << c.text;
  }
  ui::Text label("abc");
  // This overload takes the size from the label itself: three characters at half of 40 make 60.
  label.fontSize = 40;
  EXPECT_FLOAT_EQ(ui::PreferredWidth(label), 60);
}

}  // namespace
