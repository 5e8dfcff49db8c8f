#pragma once
// Brings an entry of a scroll list to the middle of the view, at once or gliding, and locks or
// unlocks the player's scrolling. The entries are the children of the first layout group on the
// object or below it (the scroll view's own content when there is none); the view must scroll in
// exactly one direction.
//
// ScrollToIndex keeps the callback of every request, also of one that returns early. An index
// outside the entries, or an entry without a rectangle, does nothing and calls nothing; a view
// that scrolls both ways or neither logs a warning and calls nothing. A speed of 0 or less moves at
// once and calls back; a positive speed (normalised units per second of unscaled time) glides,
// replacing a running glide, and calls back the frame after the position reaches the target.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/HandleJson.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollViewController : public engine::Component {
 public:
  static constexpr const char* kOneDirection = "스크롤 방향을 하나만 설정해주세요 (vertical 또는 horizontal)";

  template <class V>
  void Visit(V&) {}

  void Awake() override;

  void ScrollToIndex(int index, float speed, std::function<void()> onScrollEnded);
  void SetScrollable(bool on);

  bool IsGliding() const { return _scrollCoroutine.IsRunning(); }
  engine::ui::ScrollRect* ScrollView() const { return _scrollRect.Get(); }
  engine::ui::RectTransform* Content() const { return _content.Get(); }

 private:
  engine::Routine SmoothScrollBySpeed(float target, float speed, bool vertical);
  void SetPosition(bool vertical, float value);

  engine::Handle<engine::ui::ScrollRect> _scrollRect;
  engine::Handle<engine::ui::RectTransform> _content;
  engine::RoutineHandle _scrollCoroutine;
  std::function<void()> eScrollEnded;
};
