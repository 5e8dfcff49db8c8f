// The scroll and paging widgets: the banner carousel's turning, page look-up and arrows, its page
// dots, the scroll controller's targets and glide, the tap filter of list entries and the marquee.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/widgets/scroll/AutoHorizontalBannerScroll.h"
#include "core/widgets/scroll/BannerPage.h"
#include "core/widgets/scroll/ScrollSnapIndicator.h"
#include "core/widgets/scroll/ScrollViewController.h"
#include "core/widgets/scroll/ScrollViewEventHandler.h"
#include "core/widgets/scroll/SmoothLoopTextScroller.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PageSnapView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

// A banner page: shows itself in its level check when `applies` is set.
class PageProbe : public engine::Component, public BannerPage {
 public:
  // The carousel expects a page to carry both kinds. With this default, a page holding a single
  // probe lacks the event notice and logs one line at each check.
  Kind kind = Kind::CustomizeBanner;
  std::string name;
  bool applies = true;
  int checks = 0;
  Kind PageKind() const override { return kind; }
  const std::string& PageName() const override { return name; }
  // The page switches its own object on or off here. The carousel and the dots then count only the
  // pages left active, so changing `applies` has no effect until the next check.
  void CheckLevelCondition() override {
    ++checks;
    gameObject()->SetActive(applies);
  }
};

// The target of scene-set actions.
class ActionProbe : public engine::Component {
 public:
  void Touched() { ++touches; }
  int touches = 0;
};

class WidgetTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Scene-set actions find their method by this name, so the string has to match the one put
    // into the PersistentCall of the tap test.
    engine::ComponentRegistry::RegisterOperation("Probe_Touched", &ActionProbe::Touched);
    // The size is set before the canvas is made. The screen centres and touch points in these
    // tests are worked out on 1000 x 2000.
    engine::Screen::SetSize(1000, 2000);
    canvas = GameObject::Create("Canvas");
    canvas->SetLayer(ui::kUILayer);
    canvas->AddComponent<ui::Canvas>()->sortingOrder = 50;
    canvas->AddComponent<ui::GraphicRaycaster>();
    canvas->AddComponent<ui::RectTransform>();
  }
  static ui::RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 size, Vector2 at = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(ui::kUILayer);
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->sizeDelta = size;
    rt->anchoredPosition = at;
    return rt;
  }
  // The way is cut into five equal moves with a frame after each, so the widgets see a finger
  // travelling and not one jump. A drag of 150 moves 30 a frame. The press and the release get a
  // frame of their own too.
  void Drag(Vector2 from, Vector2 to) {
    engine::TouchInjector::Down(0, from);
    RunFrames(1);
    for (int step = 1; step <= 5; ++step) {
      engine::TouchInjector::Move(0, from + (to - from) * (static_cast<float>(step) / 5));
      RunFrames(1);
    }
    engine::TouchInjector::Up(0);
    RunFrames(1);
  }
  void Tap(Vector2 at) {
    engine::TouchInjector::Tap(at);
    RunFrames(2);
  }
  GameObject* canvas = nullptr;
};

// ---- the banner carousel and its dots

class BannerCarouselTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    holder = Rect(canvas, "Banner", {500, 200})->gameObject();
    GameObject* list = Rect(holder, "Content", {500, 200})->gameObject();
    const char* names[] = {"Spring", "Summer", "Autumn"};
    for (const char* name : names) {
      auto* page = Rect(list, std::string("Page_") + name, {500, 200})->gameObject()->AddComponent<PageProbe>();
      page->name = name;
      pages.push_back(page);
    }
    // Only takes effect at the first check, in the frame run at the end of this method. Until then
    // all three pages are active.
    pages[1]->applies = false;
    view = holder->AddComponent<ui::PageSnapView>();
    view->content = list->GetComponent<ui::RectTransform>();
    // Notes the page number at each change, so a test can check both how often the view turned and
    // where it went.
    view->onPageChange.Add(this, [this](int page) { turns.push_back(page); });

    GameObject* dotsParent = Rect(canvas, "Indicator", {200, 20})->gameObject();
    GameObject* dotTemplate = Rect(canvas, "Dot", {20, 20})->gameObject();
    dotTemplate->AddComponent<ui::Image>();
    // The template is hidden so that it does not stand on the canvas as a dot of its own.
    dotTemplate->SetActive(false);
    dots = dotsParent->AddComponent<ScrollSnapIndicator>();
    dots->_scrollSnap = view;
    // Dots and carousel are given the same holder, so both count the same pages.
    dots->_bannerContent = holder;
    dots->_indicatorPrefab = dotTemplate->GetComponent<ui::Image>();
    dots->_indicatorParent = dotsParent;
    dots->_selectedColor = engine::Color(1, 0, 0, 1);
    dots->_unselectedColor = engine::Color(0, 0, 1, 1);

    // Added last, when the pages, the view and the dots it works with exist. Its fields can still
    // be set after AddComponent because its start only runs in the frame below.
    carousel = holder->AddComponent<AutoHorizontalBannerScroll>();
    carousel->_bannerContent = holder;
    carousel->_indicator = dots;
    carousel->_startActive = true;
    RunFrames(1);  // the starts: the pages are checked, the dots made
  }
  // Dots that are not needed stay in the list but are switched off, so they are skipped here. The
  // colours come in the order of the shown pages.
  std::vector<engine::Color> DotColours() const {
    std::vector<engine::Color> colours;
    for (const auto& dot : dots->Indicators())
      if (dot->gameObject()->activeSelf()) colours.push_back(dot->color);
    return colours;
  }
  GameObject* holder = nullptr;
  std::vector<PageProbe*> pages;
  ui::PageSnapView* view = nullptr;
  ScrollSnapIndicator* dots = nullptr;
  AutoHorizontalBannerScroll* carousel = nullptr;
  std::vector<int> turns;
};

TEST_F(BannerCarouselTest, WithTheMiddlePageHiddenItTurnsOverTheTwoShownPagesEveryFiveSeconds) {
  // The active pages are Spring and Autumn, numbered 0 and 1. Summer is skipped and takes no
  // number.
  EXPECT_EQ(carousel->ActivePage(), 2);
  EXPECT_FALSE(pages[1]->gameObject()->activeSelf());
  RunFor(4.9);
  EXPECT_TRUE(turns.empty());
  RunFor(0.2);
  EXPECT_EQ(turns, (std::vector<int>{1}));
  // The clock goes from about 5.1 to 15.1 seconds and passes the turns at 10 and 15: back to page
  // 0, then to page 1.
  RunFor(10.0);
  EXPECT_EQ(turns, (std::vector<int>{1, 0, 1}));
  // Every turn checks the pages again.
  EXPECT_EQ(pages[0]->checks, 4);
  // The third page's name is the second shown page.
  carousel->GoPage("Autumn");
  EXPECT_EQ(view->CurrentPage(), 1);
  EXPECT_EQ(carousel->GetPageNum("Autumn"), 1);
  EXPECT_EQ(carousel->GetPageNum("Spring"), 0);
  carousel->GoPage("Winter");
  EXPECT_EQ(view->CurrentPage(), 0) << "a name no page carries is the first page";
}

TEST_F(BannerCarouselTest, TheArrowsWrapAtTheViewsOwnPageCount) {
  struct Case {
    bool next;
    int page;
  };
  // With two shown pages the steps run from 0 to 1, from 1 round to 0, from 0 back round to 1, and
  // from 1 to 0. Both directions wrap once, and each case starts on the page the one before left.
  for (const Case& c : {Case{true, 1}, Case{true, 0}, Case{false, 1}, Case{false, 0}}) {
    if (c.next) carousel->OnClickNext();
    else carousel->OnClickPrev();
    EXPECT_EQ(view->CurrentPage(), c.page) << (c.next ? "next" : "previous");
  }
  // A page shown again counts for the arrows at once.
  pages[1]->applies = true;
  // Runs the level checks again, which makes Summer active. From page 0 the previous arrow then
  // wraps to 2, the last of three.
  carousel->CheckEvent();
  carousel->OnClickPrev();
  EXPECT_EQ(view->CurrentPage(), 2);
}

TEST_F(BannerCarouselTest, APageMissingAKindLogsOncePerKindAndCheck) {
  struct Case {
    const char* what;
    bool customize, notice;
    int logs;
  };
  // The last field is the number of kinds the extra page lacks, since a check writes one line for
  // each missing kind.
  const Case cases[] = {{"both kinds", true, true, 0},
                        {"only an event notice", false, true, 1},
                        {"only a shop banner", true, false, 1},
                        {"neither", false, false, 2}};
  // The three pages of the fixture carry one kind each: a line apiece.
  int before = LogCount(AutoHorizontalBannerScroll::kNotContent);
  carousel->CheckEvent();
  // Taken as a difference, because the check at the start has already logged. The hidden middle
  // page is counted too, which gives three lines for three pages.
  const int fixturePages = LogCount(AutoHorizontalBannerScroll::kNotContent) - before;
  EXPECT_EQ(fixturePages, 3);
  GameObject* list = holder->FindChild("Content");
  for (const Case& c : cases) {
    // The extra page goes under the same list as the fixture's pages, so the next check meets four
    // pages and the expected count is 3 plus the case's own number.
    GameObject* page = Rect(list, "Extra", {500, 200})->gameObject();
    if (c.customize) page->AddComponent<PageProbe>()->name = "Extra";
    if (c.notice) {
      // A second probe on the same object supplies the second kind, as one probe reports only one.
      auto* notice = page->AddComponent<PageProbe>();
      notice->kind = BannerPage::Kind::EventNotice;
      notice->name = "Extra";
    }
    before = LogCount(AutoHorizontalBannerScroll::kNotContent);
    carousel->CheckEvent();
    EXPECT_EQ(LogCount(AutoHorizontalBannerScroll::kNotContent) - before, fixturePages + c.logs) << c.what;
    // The frame afterwards lets the removal finish, so the next case starts from the three fixture
    // pages again.
    engine::Destroy(page);
    RunFrames(1);
  }
}

TEST_F(BannerCarouselTest, SwitchedOffItStopsAndSwitchedOnItWaitsAFullIntervalAgain) {
  // Three seconds of the first interval are used up here. Had they been kept, the turn would come
  // two seconds after switching on again, inside the 4.9 seconds that must stay quiet.
  RunFor(3.0);
  carousel->SetEnabled(false);
  EXPECT_FALSE(carousel->IsTurning());
  RunFor(5.0);
  EXPECT_TRUE(turns.empty());
  carousel->SetEnabled(true);
  RunFor(4.9);
  EXPECT_TRUE(turns.empty());
  RunFor(0.2);
  EXPECT_EQ(turns, (std::vector<int>{1}));
  // ResetAutoScroll also starts the interval over.
  RunFor(4.0);
  // About 4.1 seconds into the interval by now. Without the reset the next turn would come 0.9
  // seconds later, well within the following 4.9.
  carousel->ResetAutoScroll();
  RunFor(4.9);
  EXPECT_EQ(turns.size(), 1u);
}

TEST_F(BannerCarouselTest, OneDotPerShownPageTheCurrentOneSelectedAndHiddenDotsReused) {
  const engine::Color on(1, 0, 0, 1), off(0, 0, 1, 1);
  EXPECT_EQ(DotColours(), (std::vector<engine::Color>{on, off}));
  // Moves the view directly and not through the carousel, so the dots must be listening to the
  // view itself.
  view->GoToScreen(1);
  EXPECT_EQ(DotColours(), (std::vector<engine::Color>{off, on})) << "the dots follow the view's page";
  pages[1]->applies = true;
  carousel->CheckEvent();
  EXPECT_EQ(dots->ShownCount(), 3);
  EXPECT_EQ(dots->Indicators().size(), 3u);
  // Only Autumn is left after this, so two of the three dots are hidden but kept.
  for (PageProbe* page : pages) page->applies = false;
  pages[2]->applies = true;
  carousel->CheckEvent();
  EXPECT_EQ(dots->ShownCount(), 1);
  EXPECT_EQ(dots->Indicators().size(), 3u) << "the list never shrinks";
  // The pages are switched on by hand and the dots updated directly. CheckEvent would run the
  // level checks, and the two pages that still do not apply would hide themselves again.
  for (PageProbe* page : pages) page->gameObject()->SetActive(true);
  dots->UpdateState();
  EXPECT_EQ(dots->ShownCount(), 3);
  EXPECT_EQ(dots->Indicators().size(), 3u) << "hidden dots come back before new ones are made";
  // The template lies under the canvas, so this shows that the dots were moved under the parent
  // they were given.
  for (const auto& dot : dots->Indicators()) EXPECT_EQ(dot->gameObject()->parent()->name(), "Indicator");
}

// ---- the scroll controller

class ScrollControllerTest : public WidgetTest {
 protected:
  // A list of 12 entries 100 tall in a view of 400 x 400.
  void SetUp() override {
    WidgetTest::SetUp();
    list = Rect(canvas, "List", {400, 400})->gameObject();
    list->AddComponent<ui::Image>();
    ui::RectTransform* content = Rect(list, "Content", {400, 1200});
    // Anchored and pivoted at its top, the content starts with Entry0 in view. It can travel 1200
    // - 400 = 800, which is the length the normalized position 1 to 0 stands for.
    content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
    // The entries run down from the content's top.
    for (int i = 0; i < 12; ++i) {
      ui::RectTransform* entry =
          Rect(content->gameObject(), "Entry" + std::to_string(i), {400, 100}, {0, -50.0f - 100.0f * static_cast<float>(i)});
      // Anchored to the top of the content, so an entry's y is its distance below that edge: -50
      // for Entry0 and -1150 for Entry11.
      entry->anchorMin = entry->anchorMax = {0.5f, 1};
    }
    scroll = list->AddComponent<ui::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Gets no fields from the test: it takes its content from the ScrollRect beside it, which is
    // therefore set up first.
    controller = list->AddComponent<ScrollViewController>();
  }
  float Position() const { return scroll->verticalNormalizedPosition(); }
  GameObject* list = nullptr;
  ui::ScrollRect* scroll = nullptr;
  ScrollViewController* controller = nullptr;
};

TEST_F(ScrollControllerTest, EachEntryHasItsTargetAndOutsideTheEntriesNothingHappens) {
  ASSERT_EQ(controller->Content(), scroll->content.Get());
  struct Case {
    int index;
    bool calls;
    float position;
  };
  // r = (|y| - 200) / 800: the top for entries within half a view of the top, the bottom past it.
  const Case cases[] = {{1, true, 1.0f},   {2, true, 0.9375f}, {6, true, 0.4375f}, {11, true, 0.0f},
                        {12, false, 0.0f}, {-1, false, 0.0f},  {3, true, 0.8125f}, {0, true, 1.0f}};
  for (const Case& c : cases) {
    int calls = 0;
    // With speed 0 the list jumps and the callback runs inside the call, so no frame is needed
    // before the checks.
    controller->ScrollToIndex(c.index, 0, [&] { ++calls; });
    EXPECT_EQ(calls, c.calls ? 1 : 0) << c.index;
    EXPECT_FLOAT_EQ(Position(), c.position) << c.index;
  }
}

TEST_F(ScrollControllerTest, AViewThatScrollsBothWaysWarnsAndStays) {
  scroll->horizontal = true;
  int calls = 0;
  // The request is turned down before anything moves, so the callback is not run either.
  controller->ScrollToIndex(6, 0, [&] { ++calls; });
  EXPECT_TRUE(LogContains(ScrollViewController::kOneDirection));
  EXPECT_EQ(calls, 0);
  EXPECT_FLOAT_EQ(Position(), 1.0f);
}

TEST_F(ScrollControllerTest, AGlideCallsBackTheFrameAfterItArrives) {
  int calls = 0;
  controller->ScrollToIndex(11, 2.0f, [&] { ++calls; });  // 1 to 0 at 2 a second
  EXPECT_TRUE(controller->IsGliding());
  EXPECT_LT(Position(), 1.0f) << "the first step is taken at once";
  int arrived = -1, called = -1;
  // Stops at the first callback or after 60 frames, twice what the glide needs. If it never
  // arrives, both numbers stay -1 and the checks below fail.
  for (int frame = 1; frame <= 60 && called < 0; ++frame) {
    RunFrames(1);
    if (arrived < 0 && Position() == 0.0f) arrived = frame;
    if (calls > 0) called = frame;
  }
  // Half a second is 30 frames at 60 a second, less the step already taken inside the call.
  EXPECT_NEAR(arrived, 29, 1) << "half a second of frames";
  EXPECT_EQ(called, arrived + 1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(controller->IsGliding());
}

TEST_F(ScrollControllerTest, AnInstantRequestKeepsTheGlideButTakesOverItsCallback) {
  int first = 0, second = 0;
  // From 1 to 0 at 1 a second, so this glide is still under way when the instant request comes ten
  // frames later.
  controller->ScrollToIndex(11, 1.0f, [&] { ++first; });
  RunFrames(10);
  // Jumps to the top and runs its own callback at once, but the glide keeps its target at the
  // bottom. There is a single place for a callback, and this request now fills it.
  controller->ScrollToIndex(1, 0, [&] { ++second; });
  EXPECT_EQ(second, 1);
  EXPECT_TRUE(controller->IsGliding());
  // Even if the glide had to cover the full range again it would need one second, so two are
  // enough.
  RunFor(2.0);
  EXPECT_FLOAT_EQ(Position(), 0.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2) << "the glide's arrival runs the latest request's callback";
  // A request that returns early still replaces the callback.
  controller->ScrollToIndex(0, 1.0f, [&] { ++first; });
  // There is no entry 40, so nothing is called now, which the unchanged count shows. The glide to
  // the top goes on and runs this callback when it arrives.
  controller->ScrollToIndex(40, 0, [&] { ++second; });
  EXPECT_EQ(second, 2);
  RunFor(1.5);
  EXPECT_FLOAT_EQ(Position(), 1.0f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 3);
}

TEST_F(ScrollControllerTest, LockedThePlayerCannotDragTheList) {
  const Vector2 centre = list->GetComponent<ui::RectTransform>()->ScreenCenter();
  controller->SetScrollable(false);
  // The same upward drag is made twice and only the lock differs. Unlocked, it pulls the content
  // up and the position drops below 1.
  Drag(centre, centre + Vector2{0, 150});
  EXPECT_FLOAT_EQ(Position(), 1.0f);
  controller->SetScrollable(true);
  Drag(centre, centre + Vector2{0, 150});
  EXPECT_LT(Position(), 1.0f);
}

// ---- the tap filter

TEST_F(ScrollControllerTest, ATapRunsTheEntrysActionButATapAfterADragDoesNot) {
  GameObject* entry = list->Find("Content/Entry1");
  entry->AddComponent<ui::Image>();
  auto* filter = entry->AddComponent<ScrollViewEventHandler>();
  auto* target = GameObject::Create("Target")->AddComponent<ActionProbe>();
  // The action is an object and an operation name, as it would be set in a scene. The name is the
  // one registered in SetUp.
  ui::PersistentCall call;
  call.target = target->gameObject();
  call.operation = "Probe_Touched";
  filter->_touchedEvent.push_back(call);
  // Holds only while the list stands still. After the drag the entry has moved, so the last tap
  // works out the centre again.
  const Vector2 at = entry->GetComponent<ui::RectTransform>()->ScreenCenter();

  Tap(at);
  EXPECT_EQ(target->touches, 1);
  // A drag that starts on the entry scrolls the list and marks the entry.
  Drag(at, at + Vector2{0, 60});
  EXPECT_LT(Position(), 1.0f) << "the list took the drag";
  EXPECT_TRUE(filter->IsDragged());
  // A click that comes after the drag on the same entry does nothing.
  filter->OnClicked();
  EXPECT_EQ(target->touches, 1);
  // The next press clears the mark.
  Tap(entry->GetComponent<ui::RectTransform>()->ScreenCenter());
  EXPECT_EQ(target->touches, 2);
  EXPECT_FALSE(filter->IsDragged());
}

// ---- the marquee

TEST_F(WidgetTest, TheMarqueeRunsTwoCopiesOnePeriodApartAndSetTextStartsItOver) {
  GameObject* window = Rect(canvas, "Marquee", {220, 40})->gameObject();
  ui::RectTransform* strip = Rect(window, "Content", {0, 40});
  // Only the first copy is given a text. The second must get the same one from the marquee's
  // start.
  auto* a = Rect(strip->gameObject(), "TextA", {100, 40})->gameObject()->AddComponent<ui::Text>(std::string("abcdef"));
  auto* b = Rect(strip->gameObject(), "TextB", {100, 40})->gameObject()->AddComponent<ui::Text>();
  a->fontSize = b->fontSize = 20;
  auto* marquee = window->AddComponent<SmoothLoopTextScroller>();
  marquee->scrollContent = strip;
  marquee->textA = a;
  marquee->textB = b;
  RunFrames(1);  // the start takes textA's text
  ASSERT_TRUE(marquee->IsInitialized());
  EXPECT_EQ(b->text(), "abcdef");
  EXPECT_FLOAT_EQ(marquee->TextWidth(), 60);
  // The second copy starts one period along: the text's width of 60 and a gap of 50. SetText below
  // gives 20 + 50 = 70 in the same way.
  EXPECT_FLOAT_EQ(b->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition.x, 110);
  // 50 units a second, wrapping every 110 units.
  float lowest = 0, highest = -1000;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    lowest = std::min(lowest, strip->anchoredPosition.x);
    highest = std::max(highest, strip->anchoredPosition.x);
  }
  EXPECT_GT(lowest, -110.0f);
  EXPECT_GT(highest, -2.0f) << "it came back round";
  // Moves the strip away from its start, so the 0 checked after SetText comes from the reset.
  RunFor(0.5);
  marquee->SetText("ab");
  EXPECT_FLOAT_EQ(strip->anchoredPosition.x, 0);
  EXPECT_FLOAT_EQ(b->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition.x, 70);
  RunFor(1.0);
  // One second at 50 units a second, which is still short of the new period of 70, so no wrap
  // comes in between.
  EXPECT_NEAR(strip->anchoredPosition.x, -50, 1.0f);
}

}  // namespace
