/*
 * Shrinks and widens a hole over a chosen ink pattern. SetSprite picks the pattern before a run,
 * and the sequences, built once, handle only the hole and the calls into the base class.
 */
#include "core/transitions/Transition_Ink.h"

#include "core/transitions/TransitionController.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace tw = engine::tween;

void Transition_Ink::SetSprite(InkSprite type) {
  // Hidden first and shown again only for Remodeling, so the sign of an earlier run does not stay.
  if (auto* c = _construction.Get()) c->SetActive(false);
  const std::string* sprite = nullptr;
  switch (type) {
    case InkSprite::Pattern_14: sprite = &_pattern14; break;
    case InkSprite::Pattern_17: sprite = &_pattern17; break;
    case InkSprite::Pattern_25: sprite = &_pattern25; break;
    case InkSprite::Pattern_26: sprite = &_pattern26; break;
    case InkSprite::Pattern_27: sprite = &_pattern27; break;
    case InkSprite::Pattern_36: sprite = &_pattern36; break;
    case InkSprite::Pattern_38: sprite = &_pattern38; break;
    case InkSprite::Pattern_34: sprite = &_pattern34; break;
    case InkSprite::Pattern_40: sprite = &_pattern40; break;
    case InkSprite::Pattern_45: sprite = &_pattern45; break;
    case InkSprite::Pattern_49: sprite = &_pattern49; break;
    case InkSprite::Pattern_50: sprite = &_pattern50; break;
    // Has no sprite of its own: it borrows the first pattern and adds the sign.
    case InkSprite::Remodeling:
      sprite = &_pattern14;
      if (auto* c = _construction.Get()) c->SetActive(true);
      break;
  }
  if (auto* p = _pattern.Get()) p->sprite = sprite ? *sprite : std::string();
}

void Transition_Ink::BuildSequences() {
  engine::ui::RectTransform* hole = _hole.Get();
  _closing = NewSequence();
  _opening = NewSequence();
  // Tested once, at build time. Without a hole, an interval of the same length stands in for the
  // tween, so the midpoint still comes after 1 second and the end of closing after 2.
  if (!hole) {
    _closing->AppendInterval(kCloseSeconds);
  } else {
    _closing->AppendCallback([this] {
      if (auto* h = _hole.Get()) h->sizeDelta = kOpenHoleSize;
    });
    // The change is linear: halfway through, the width is 1500 of 3000.
    _closing->Append(tw::Size(*hole, {0, 0}, kCloseSeconds)->SetEase(TransitionController::kEase));
  }
  _closing->AppendCallback([this] { MidPoint(); });
  _closing->AppendInterval(kHoldSeconds);
  _closing->AppendCallback([this] { EndOfClosing(); });

  if (!hole) {
    _opening->AppendInterval(kOpenSeconds);
  } else {
    // The closing can be paused before it finishes, so the opening sets the hole to zero itself.
    _opening->AppendCallback([this] {
      if (auto* h = _hole.Get()) h->sizeDelta = {0, 0};
    });
    _opening->Append(tw::Size(*hole, kOpenHoleSize, kOpenSeconds)->SetEase(TransitionController::kEase));
  }
  _opening->AppendCallback([this] { Disable(); });
}
