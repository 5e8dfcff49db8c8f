/*
 * Passes one slot's pointer events on to the board view. Only a press and a drag's start carry the
 * slot index, so the view has to remember which slot was lifted.
 */
#include "merge/ui/MergeSlotView.h"

#include "merge/ui/MergeBoardView.h"

void MergeSlotView::OnPointerDown(engine::ui::PointerEventData& data) {
  if (MergeBoardView* view = _view.Get()) view->TapSlot(_index, data.position);
}

void MergeSlotView::OnBeginDrag(engine::ui::PointerEventData& data) {
  if (MergeBoardView* view = _view.Get()) view->BeginDrag(_index, data.position);
}

void MergeSlotView::OnDrag(engine::ui::PointerEventData& data) {
  if (MergeBoardView* view = _view.Get()) view->Drag(data.position);
}

void MergeSlotView::OnEndDrag(engine::ui::PointerEventData& data) {
  if (MergeBoardView* view = _view.Get()) view->EndDrag(data.position);
}
