#pragma once
// Tells a tap on a list entry from a drag of the list: a press clears the drag mark, a drag sets
// it, and a tap runs _touchedEvent only when no drag happened since the press. The entry's drags
// are handed on to the list's own drag handling above it, so the list still scrolls under the
// finger. The three operations are also registered by name for scenes that bind them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

class ScrollViewEventHandler : public engine::Component,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerClickHandler,
                               public engine::ui::IBeginDragHandler,
                               public engine::ui::IDragHandler,
                               public engine::ui::IEndDragHandler {
 public:
  std::vector<engine::ui::PersistentCall> _touchedEvent;

  template <class V>
  void Visit(V& v) {
    v("_touchedEvent", _touchedEvent);
  }

  void OnPointerDown();
  void OnDragged();
  void OnClicked();
  bool IsDragged() const { return _isDragged; }

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

 private:
  bool _isDragged = false;
};
