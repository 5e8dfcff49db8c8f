/*
 * Turns an entry's position into a normalised scroll position that centres it, then jumps or
 * glides there. Awake finds the scroll view and the content, and ScrollToIndex needs both. A jump
 * finishes inside ScrollToIndex, while a glide runs as a routine that moves a little each frame.
 * Both end by calling eScrollEnded, which holds the callback of the latest request only.
 */
#include "core/widgets/scroll/ScrollViewController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "engine/ui/GridLayoutGroup.h"

namespace {

// The tolerance scales with the larger value, about 0.000001 near 1, and shrinks to almost nothing
// near 0.
bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

float MoveTowards(float current, float target, float maxDelta) {
  // Returns the target itself once it is within one step, so a glide cannot overshoot and ends
  // exactly on it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void ScrollViewController::Awake() {
  _scrollRect = gameObject()->GetComponent<engine::ui::ScrollRect>();
  engine::ui::LayoutGroup* group = gameObject()->GetComponentInChildren<engine::ui::LayoutGroup>(true);
  engine::ui::RectTransform* content = group ? group->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!content && _scrollRect) content = _scrollRect->content.Get();
  _content = content;
}

void ScrollViewController::SetPosition(bool vertical, float value) {
  engine::ui::ScrollRect* view = _scrollRect.Get();
  if (!view) return;
  if (vertical) view->SetVerticalNormalizedPosition(value);
  else view->SetHorizontalNormalizedPosition(value);
}

void ScrollViewController::ScrollToIndex(int index, float speed, std::function<void()> onScrollEnded) {
  // Replaced before any check, so a glide still running from an earlier request will call this
  // callback when it ends.
  eScrollEnded = std::move(onScrollEnded);
  engine::ui::RectTransform* content = _content.Get();
  engine::ui::ScrollRect* view = _scrollRect.Get();
  if (!content || !view) return;
  engine::GameObject* list = content->gameObject();
  if (index < 0 || index >= static_cast<int>(list->childCount())) return;
  const auto* entry = list->child(static_cast<std::size_t>(index))->GetComponent<engine::ui::RectTransform>();
  if (!entry) return;

  const engine::Rect contentRect = content->rect();
  const auto* viewport = gameObject()->GetComponent<engine::ui::RectTransform>();
  const engine::Rect viewRect = viewport ? viewport->rect() : engine::Rect{};
  const engine::Vector2 at = entry->anchoredPosition;
  // Equal flags mean both directions or neither, so there is no single axis to move along.
  if (view->vertical == view->horizontal) {
    engine::Debug::LogWarning(kOneDirection);
    return;
  }
  const bool vertical = view->vertical;
  float target = 0;
  if (vertical) {
    // A list that fits its view stays at the top.
    const float range = contentRect.height - viewRect.height;
    // The entry's distance less half the view, over the length that can scroll. With content 1000,
    // view 400 and an entry at y -500, r is (500 - 200) / 600 = 0.5. At y -100 r is negative and
    // the list stays at the top, 1; at y -900 r is capped at 1, giving the bottom, 0.
    const float r = range > 0 ? (std::fabs(at.y) - viewRect.height / 2) / range : -1.0f;
    target = r < 0 ? 1.0f : 1.0f - std::min(r, 1.0f);
  } else {
    const float range = contentRect.width - viewRect.width;
    const float r = range > 0 ? (std::fabs(at.x) - viewRect.width / 2) / range : -1.0f;
    // Not inverted as in the vertical case, since 0 is the start here: content 1000, view 400 and
    // x 350 give 150 / 600 = 0.25.
    target = r < 0 ? 0.0f : std::min(r, 1.0f);
  }
  if (speed <= 0) {
    SetPosition(vertical, target);
    // Called through a copy, because the callback may start another scroll and so replace
    // eScrollEnded while it runs.
    if (auto done = eScrollEnded) done();
    return;
  }
  if (_scrollCoroutine.IsRunning()) StopRoutine(_scrollCoroutine);
  _scrollCoroutine = StartRoutine(SmoothScrollBySpeed(target, speed, vertical));
}

engine::Routine ScrollViewController::SmoothScrollBySpeed(float target, float speed, bool vertical) {
  engine::ui::ScrollRect* view = _scrollRect.Get();
  if (!view) co_return;
  float p = vertical ? view->verticalNormalizedPosition() : view->horizontalNormalizedPosition();
  for (;;) {
    if (Approximately(p, target)) {
      SetPosition(vertical, target);
      // Cleared before the callback, so a new scroll started there does not try to stop the
      // routine it is running in.
      _scrollCoroutine = {};
      if (auto done = eScrollEnded) done();
      co_return;
    }
    // Unscaled time keeps the glide moving when game time is slowed or paused. A speed of 0.5
    // crosses the whole list in 2 seconds.
    p = MoveTowards(p, target, speed * engine::Time::unscaledDeltaTime());
    SetPosition(vertical, p);
    co_await engine::NextFrame();
  }
}

void ScrollViewController::SetScrollable(bool on) {
  if (engine::ui::ScrollRect* view = _scrollRect.Get()) view->SetEnabled(on);
}
