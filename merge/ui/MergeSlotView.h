#pragma once
// One slot's scene object on the cafe screen: a tap selects its item (a second quick tap uses a
// currency item), a drag lifts the item and drops it on the slot under the finger (the drop hit
// test), or back into its own slot when the finger ends outside every slot.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/ui/PointerEvents.h"

class MergeBoardView;

class MergeSlotView : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
 public:
  engine::Handle<MergeBoardView> _view;
  int32_t _index = 0;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData&) override {}
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;
};
