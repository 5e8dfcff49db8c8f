#pragma once
// A scroll view: a content rectangle moved inside the view's own rectangle. The normalised
// position is the state (0..1 per axis; vertical 1 is the top, horizontal 0 the left edge); the
// content's anchored position follows it. Dragging inside the view scrolls it and keeps the press
// from becoming a click on a control in the content.
#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  Handle<RectTransform> content;
  bool horizontal = true;
  bool vertical = true;
  Event<Vector2> onValueChanged;

  template <class V>
  void Visit(V& v) {
    v("content", content);
    v("horizontal", horizontal);
    v("vertical", vertical);
  }

  Vector2 normalizedPosition() const { return normalized_; }
  // Clamped to 0..1; moves the content and raises onValueChanged when it changed.
  void SetNormalizedPosition(Vector2 position);
  float verticalNormalizedPosition() const { return normalized_.y; }
  float horizontalNormalizedPosition() const { return normalized_.x; }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalized_.x, y}); }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalized_.y}); }
  bool isDragging() const { return dragging_; }
  // Reads the normalised position back from the content's anchored position, clamped to the range
  // (after the content was moved directly); raises onValueChanged when it changed.
  void SyncToContent();

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  // How far the content can move (content size minus view size, never negative), in screen pixels.
  Vector2 ScrollRange() const;
  // The same in the content's canvas units.
  Vector2 CanvasScrollRange() const;
  void ApplyToContent();
  Vector2 normalized_{0, 1};
  bool dragging_ = false;
};

}  // namespace engine::ui
