#pragma once
// The fever popup's lesson part, acting only when the fever popup asks for it (the tutorial key
// RemodelingFever is held): every balloon stops taking touches, and a second later the first balloon
// that has risen above the middle (local y above 0) is singled out: the fever pauses, that balloon
// alone takes a touch, and the pointer and guide text 700 show on it. Touching it resumes the fever.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

class Popup_Remodeling_Fever;
class Box_RemodelingBalloon;

class RemodelingFeverTutorialHandler : public engine::Component {
 public:
  static constexpr float kFirstWait = 1.0f;
  static constexpr int kGuideText = 700;

  void Awake() override;

  // Called by the fever just before its first balloon rises.
  void PromptBalloonTouch();
  engine::Routine WaitForBalloon();
  // The balloon singled out, once found.
  Box_RemodelingBalloon* Target() const { return _target.Get(); }

 private:
  engine::Handle<Popup_Remodeling_Fever> _popup;
  engine::Handle<Box_RemodelingBalloon> _target;
};
