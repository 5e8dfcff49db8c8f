/*
 * Lays pages out in a row and shows one by shifting the content sideways. The content's x follows
 * from the current page and the drag offset, so code that changes either calls PlaceContent
 * afterwards. Drags change only the offset; on release a long swipe goes through GoToScreen, which
 * checks the page range.
 */
#include "engine/ui/PageSnapView.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {

void PageSnapView::Awake() { _currentPage = std::max(0, startingPage); }

void PageSnapView::OnEnable() { UpdateLayout(); }

int PageSnapView::PageCount() const {
  RectTransform* c = content.Get();
  if (!c) return 0;
  int count = 0;
  for (std::size_t i = 0; i < c->gameObject()->childCount(); ++i)
    if (c->gameObject()->child(i)->activeSelf()) ++count;
  return count;
}

float PageSnapView::PageWidth() const {
  const RectTransform* own = gameObject()->GetComponent<RectTransform>();
  return own ? own->rect().width : 0.0f;
}

void PageSnapView::UpdateLayout() {
  RectTransform* c = content.Get();
  if (!c) return;
  const float width = PageWidth();
  int shown = 0;
  for (std::size_t i = 0; i < c->gameObject()->childCount(); ++i) {
    GameObject* page = c->gameObject()->child(i);
    if (!page->activeSelf()) continue;
    // Hidden children leave no gap. A shown child without a RectTransform still takes a slot, in
    // step with PageCount.
    if (auto* rt = page->GetComponent<RectTransform>()) rt->anchoredPosition.x = static_cast<float>(shown) * width;
    ++shown;
  }
  // Hiding pages can leave the current one past the end; moving it back also raises onPageChange.
  // With no pages shown it becomes 0.
  if (_currentPage >= shown) SetPage(std::max(0, shown - 1));
  PlaceContent();
}

void PageSnapView::PlaceContent() {
  // Page 2 at width 300 puts the content at -600, and a drag offset of 40 makes that -560.
  if (RectTransform* c = content.Get()) c->anchoredPosition.x = -static_cast<float>(_currentPage) * PageWidth() + _dragOffset;
}

void PageSnapView::SetPage(int page) {
  if (page == _currentPage) return;
  // Stored before the event runs, so a listener that reads CurrentPage gets the new page.
  _currentPage = page;
  onPageChange.Invoke(page);
}

void PageSnapView::GoToScreen(int page) {
  if (page < 0 || page >= PageCount()) return;
  _dragOffset = 0;
  UpdateLayout();
  SetPage(page);
  PlaceContent();
}

void PageSnapView::NextScreen() { GoToScreen(_currentPage + 1); }

void PageSnapView::PreviousScreen() { GoToScreen(_currentPage - 1); }

void PageSnapView::OnBeginDrag(PointerEventData&) { _dragOffset = 0; }

void PageSnapView::OnDrag(PointerEventData& data) {
  // Screen pixels to the content's own units.
  RectTransform* c = content.Get();
  if (!c) return;
  const Rect screen = c->ScreenRect();
  const Rect local = c->rect();
  // Content 540 units wide that covers 1080 pixels gives 0.5, so a 20 pixel move shifts it by 10.
  const float unit = screen.width > 0 ? local.width / screen.width : 1.0f;
  _dragOffset += data.delta.x * unit;
  PlaceContent();
}

void PageSnapView::OnEndDrag(PointerEventData& data) {
  const float swipe = data.position.x - data.pressPosition.x;
  _dragOffset = 0;
  if (swipe < -kSwipePixels) NextScreen();
  else if (swipe > kSwipePixels) PreviousScreen();
  // Needed for short swipes and for swipes past the first or last page, where GoToScreen returns
  // early and the content would stay at its dragged place.
  PlaceContent();
}

}  // namespace engine::ui
