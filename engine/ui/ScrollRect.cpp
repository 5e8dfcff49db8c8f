/*
 * Keeps the normalised position and the content's anchored position in step. SetNormalizedPosition
 * writes from state to content, SyncToContent reads the other way, and dragging feeds the first.
 * In both, listeners are called after the content has been placed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

Vector2 ScrollRect::ScrollRange() const {
  RectTransform* c = content.Get();
  if (!c) return {};
  const Rect view = ScreenRectOf(*gameObject());
  const Rect r = c->ScreenRect();
  return {std::max(0.0f, r.width - view.width), std::max(0.0f, r.height - view.height)};
}

Vector2 ScrollRect::CanvasScrollRange() const {
  RectTransform* c = content.Get();
  if (!c) return {};
  // The content's range in canvas units: its rect size less the view's, in its own units.
  const Rect r = c->ScreenRect();
  // Canvas units per pixel, taken from the widths and used for both axes: 400 units over 800
  // pixels give 0.5.
  const float unit = r.width > 0 ? c->CanvasRect().width / r.width : 1.0f;
  const Vector2 range = ScrollRange();
  return {range.x * unit, range.y * unit};
}

void ScrollRect::ApplyToContent() {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 range = CanvasScrollRange();
  if (horizontal) c->anchoredPosition.x = -normalized_.x * range.x;
  if (vertical) c->anchoredPosition.y = (1.0f - normalized_.y) * range.y;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  // An axis that is switched off keeps its old value.
  const Vector2 p{horizontal ? Clamp01(position.x) : normalized_.x, vertical ? Clamp01(position.y) : normalized_.y};
  if (p == normalized_) return;
  normalized_ = p;
  ApplyToContent();
  onValueChanged.Invoke(normalized_);
}

void ScrollRect::SyncToContent() {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vector2 range = CanvasScrollRange();
  Vector2 p = normalized_;
  // Without room to move, the axis rests at its start: 0 for left here, 1 for top below.
  if (horizontal) p.x = range.x > 0 ? Clamp01(-c->anchoredPosition.x / range.x) : 0;
  if (vertical) p.y = range.y > 0 ? Clamp01(1.0f - c->anchoredPosition.y / range.y) : 1;
  const bool changed = p != normalized_;
  normalized_ = p;
  // Runs even when the position is unchanged, so content moved past its range is pulled back.
  ApplyToContent();
  if (changed) onValueChanged.Invoke(normalized_);
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& data) {
  const Vector2 range = ScrollRange();
  Vector2 p = normalized_;
  // Dragging the finger up moves the content up: towards the bottom of the list.
  if (horizontal && range.x > 0) p.x -= data.delta.x / range.x;
  // With a range of 300 pixels, a 30 pixel upward drag lowers y by 0.1. The range check also
  // avoids dividing by zero.
  if (vertical && range.y > 0) p.y -= data.delta.y / range.y;
  SetNormalizedPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine::ui
