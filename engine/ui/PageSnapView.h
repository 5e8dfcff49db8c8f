#pragma once
// A horizontal paged view: the shown children of its content are its pages, laid side by side one
// view width apart, and the view always rests on one of them. Moving to a page places the content
// at once; a number outside 0 .. page count - 1 is ignored. A swipe (a drag released more than
// kSwipePixels away from where it began) moves one page in its direction; a shorter one snaps back.
// onPageChange runs with the new page whenever the current page changes.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class PageSnapView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  static constexpr float kSwipePixels = 50.0f;

  Handle<RectTransform> content;
  int startingPage = 0;
  Event<int> onPageChange;

  template <class V>
  void Visit(V& v) {
    v("content", content);
    v("startingPage", startingPage);
  }

  void Awake() override;
  void OnEnable() override;

  int CurrentPage() const { return _currentPage; }
  // The content's children that are shown (active themselves), in order.
  int PageCount() const;
  void GoToScreen(int page);
  void NextScreen();
  void PreviousScreen();
  // Lays the pages out again after pages were shown or hidden; the current page is kept in range.
  void UpdateLayout();
  float PageWidth() const;

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  void SetPage(int page);
  void PlaceContent();
  int _currentPage = 0;
  float _dragOffset = 0;
};

}  // namespace engine::ui
