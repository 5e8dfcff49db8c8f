/*
 * Fades one image in and out through the two sequences. Each sequence first sets the alpha it
 * starts from, so a run does not depend on where the last one stopped.
 */
#include "core/transitions/Transition_FadeInAndOut.h"

#include "core/transitions/TransitionController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void Transition_FadeInAndOut::BuildSequences() {
  engine::ui::Image* image = gameObject()->GetComponent<engine::ui::Image>();
  // The tweens below need an image, so one is added when the object has none.
  if (!image) image = gameObject()->AddComponent<engine::ui::Image>();
  _image = engine::Handle<engine::ui::Image>(image);

  _closing = NewSequence();
  _closing->AppendCallback([this] {
    if (auto* i = _image.Get()) i->color.a = 0;
  });
  _closing->Append(tw::Fade(*image, 1, kCloseSeconds)->SetEase(TransitionController::kEase));
  _closing->AppendCallback([this] { MidPoint(); });
  _closing->AppendInterval(kHoldSeconds);
  _closing->AppendCallback([this] { EndOfClosing(); });

  _opening = NewSequence();
  _opening->AppendCallback([this] {
    if (auto* i = _image.Get()) i->color = engine::Color::White();
  });
  _opening->Append(tw::Fade(*image, 0, kOpenSeconds)->SetEase(TransitionController::kEase));
  _opening->AppendCallback([this] { Disable(); });
}

void Transition_FadeInAndOut::EndDirecting() {
  if (!_isRunning) return;
  // Shows the object before the opening restarts. The running test has to come first: a stray call
  // would otherwise show the object with no opening to hide it again.
  Enable();
  TransitionBase::EndDirecting();
}
