/*
 * Turns a banner carousel on a timer and keeps activePage in step with the pages' own level
 * checks. Enabling the component looks up the snap view and starts the routine; disabling it stops
 * the routine. Each cycle waits, turns using the count from the last check, then runs CheckEvent
 * to refresh that count for the next turn. Page numbers passed to the view count shown pages only,
 * which is why GetPageNum leaves hidden ones out.
 */
#include "core/widgets/scroll/AutoHorizontalBannerScroll.h"

#include "core/widgets/scroll/BannerPage.h"
#include "core/widgets/scroll/ScrollSnapIndicator.h"
#include "engine/log/Debug.h"

namespace {

// The page's banner components; a kind the page lacks is logged.
std::vector<BannerPage*> BannerPagesOf(const engine::GameObject& page) {
  std::vector<BannerPage*> found = page.GetComponents<BannerPage>();
  for (BannerPage::Kind kind : {BannerPage::Kind::CustomizeBanner, BannerPage::Kind::EventNotice}) {
    bool carried = false;
    for (const BannerPage* p : found) carried = carried || p->PageKind() == kind;
    // Only a log: a page with just an event notice logs once for the absent shop banner, and its
    // notice is still returned and checked.
    if (!carried) engine::Debug::Log(AutoHorizontalBannerScroll::kNotContent);
  }
  return found;
}

}  // namespace

void AutoHorizontalBannerScroll::Start() {
  // Without this first check activePage stays 0 until some other check runs, and a timed turn
  // before that goes to page 0.
  if (_startActive) CheckEvent();
}

void AutoHorizontalBannerScroll::OnEnable() {
  scrollSnap = gameObject()->GetComponent<engine::ui::PageSnapView>();
  if (scrollSnap) StartAutoScroll();
}

void AutoHorizontalBannerScroll::OnDisable() { StopAutoScroll(); }

void AutoHorizontalBannerScroll::StartAutoScroll() {
  // Stopping first keeps a second call from leaving two loops turning the same view. It also
  // restarts the wait, so ResetAutoScroll gives the current page a full scrollInterval again.
  StopAutoScroll();
  scrollRoutine = StartRoutine(AutoScrollRoutine());
}

void AutoHorizontalBannerScroll::ResetAutoScroll() { StartAutoScroll(); }

void AutoHorizontalBannerScroll::StopAutoScroll() {
  if (scrollRoutine.IsRunning()) StopRoutine(scrollRoutine);
  scrollRoutine = {};
}

engine::Routine AutoHorizontalBannerScroll::AutoScrollRoutine() {
  for (;;) {
    co_await engine::WaitSeconds{scrollInterval};
    if (engine::ui::PageSnapView* view = scrollSnap.Get()) {
      const int next = view->CurrentPage() + 1;
      // With activePage 3, page 1 leads to 2 and page 2 wraps to 0.
      view->GoToScreen(next < activePage ? next : 0);
    }
    CheckEvent();
  }
}

std::vector<engine::GameObject*> AutoHorizontalBannerScroll::Pages() const {
  std::vector<engine::GameObject*> pages;
  engine::GameObject* content = _bannerContent.Get();
  engine::GameObject* list = content ? content->FirstChild() : nullptr;
  if (!list) return pages;
  for (std::size_t i = 0; i < list->childCount(); ++i) pages.push_back(list->child(i));
  return pages;
}

void AutoHorizontalBannerScroll::CheckEvent() {
  // Over handles: a page's check may change the list.
  std::vector<engine::Handle<engine::GameObject>> pages;
  for (engine::GameObject* page : Pages()) pages.emplace_back(page);
  for (const auto& handle : pages) {
    engine::GameObject* page = handle.Get();
    if (!page) continue;
    // Every page must decide before the dots are rebuilt and the count taken, because both read
    // which pages are active.
    for (BannerPage* banner : BannerPagesOf(*page)) banner->CheckLevelCondition();
  }
  if (ScrollSnapIndicator* dots = _indicator.Get()) dots->UpdateState();
  activePage = 0;
  // The pages are fetched again, as the checks above may have added or removed some.
  for (engine::GameObject* page : Pages())
    if (page->activeInHierarchy()) ++activePage;
  if (engine::ui::PageSnapView* view = scrollSnap.Get()) view->UpdateLayout();
}

int AutoHorizontalBannerScroll::GetPageNum(std::string_view name) const {
  const std::vector<engine::GameObject*> pages = Pages();
  int inactive = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // Hidden pages up to this one are subtracted from its index. With pages shown, hidden, shown,
    // a match on the third gives 2 - 1 = 1.
    if (!pages[i]->activeInHierarchy()) ++inactive;
    for (const BannerPage* banner : BannerPagesOf(*pages[i]))
      if (banner->PageName() == name) return static_cast<int>(i) - inactive;
  }
  return 0;
}

void AutoHorizontalBannerScroll::GoPage(const std::string& name) {
  if (engine::ui::PageSnapView* view = scrollSnap.Get()) view->GoToScreen(GetPageNum(name));
}

void AutoHorizontalBannerScroll::OnClickNext() {
  engine::ui::PageSnapView* view = scrollSnap.Get();
  if (!view) return;
  const int next = view->CurrentPage() + 1;
  // Wraps by the view's own page count, not activePage, so it does not depend on an earlier
  // CheckEvent.
  view->GoToScreen(next >= view->PageCount() ? 0 : next);
}

void AutoHorizontalBannerScroll::OnClickPrev() {
  engine::ui::PageSnapView* view = scrollSnap.Get();
  if (!view) return;
  const int prev = view->CurrentPage() - 1;
  view->GoToScreen(prev < 0 ? view->PageCount() - 1 : prev);
}
