/*
 * Animates the circle's size down to zero and back, with the midpoint call between the shrinking
 * and the hold. The sequences are built once and replayed, so each begins by setting its own
 * starting size.
 */
#include "core/transitions/Transition_ShrinkingCircle.h"

#include "core/transitions/TransitionController.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void Transition_ShrinkingCircle::BuildSequences() {
  engine::ui::RectTransform* circle = _circle.Get();
  _closing = NewSequence();
  _opening = NewSequence();
  if (!circle) {
    // Without its circle the transition still keeps its timing.
    _closing->AppendInterval(kCloseSeconds);
  } else {
    _closing->AppendCallback([this] {
      if (auto* c = _circle.Get()) c->sizeDelta = _cauldronSize;
    });
    _closing->Append(tw::Size(*circle, {0, 0}, kCloseSeconds)->SetEase(TransitionController::kEase));
  }
  // Comes 1 second into the closing, once the circle is at zero; EndOfClosing follows at 1.2
  // seconds.
  _closing->AppendCallback([this] { MidPoint(); });
  _closing->AppendInterval(kHoldSeconds);
  _closing->AppendCallback([this] { EndOfClosing(); });

  if (!circle) {
    _opening->AppendInterval(kOpenSeconds);
  } else {
    _opening->AppendCallback([this] {
      if (auto* c = _circle.Get()) c->sizeDelta = {0, 0};
    });
    // Linear growth: after half a second the circle is 1700 by 1948.
    _opening->Append(tw::Size(*circle, _cauldronSize, kOpenSeconds)->SetEase(TransitionController::kEase));
  }
  _opening->AppendCallback([this] { Disable(); });
}
