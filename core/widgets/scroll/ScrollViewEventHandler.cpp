/*
 * Filters clicks on a list entry through one flag, _isDragged, and passes drag events up to the
 * list. The pointer events funnel into the three plain operations, so scene bindings and pointer
 * input share the same flag.
 */
#include "core/widgets/scroll/ScrollViewEventHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace {

template <class I>
I* ListHandlerAbove(engine::Component& entry) {
  // Starts at the parent, because a search from the entry would find this very handler and call it
  // without end.
  engine::GameObject* parent = entry.gameObject()->parent();
  return parent ? engine::ui::FindHandler<I>(parent) : nullptr;
}

}  // namespace

void ScrollViewEventHandler::OnPointerDown() { _isDragged = false; }

void ScrollViewEventHandler::OnDragged() { _isDragged = true; }

void ScrollViewEventHandler::OnClicked() {
  if (_isDragged) return;
  // A copy: an action may change the list.
  const std::vector<engine::ui::PersistentCall> calls = _touchedEvent;
  for (const engine::ui::PersistentCall& call : calls) call.Invoke();
}

void ScrollViewEventHandler::OnPointerDown(engine::ui::PointerEventData&) { OnPointerDown(); }

void ScrollViewEventHandler::OnPointerClick(engine::ui::PointerEventData&) { OnClicked(); }

void ScrollViewEventHandler::OnBeginDrag(engine::ui::PointerEventData& data) {
  OnDragged();
  if (auto* list = ListHandlerAbove<engine::ui::IBeginDragHandler>(*this)) list->OnBeginDrag(data);
}

void ScrollViewEventHandler::OnDrag(engine::ui::PointerEventData& data) {
  OnDragged();
  if (auto* list = ListHandlerAbove<engine::ui::IDragHandler>(*this)) list->OnDrag(data);
}

// The mark is left set, so a click that arrives after the drag ends is still ignored; the next
// press clears it.
void ScrollViewEventHandler::OnEndDrag(engine::ui::PointerEventData& data) {
  if (auto* list = ListHandlerAbove<engine::ui::IEndDragHandler>(*this)) list->OnEndDrag(data);
}
