#pragma once
// The invitation lesson's pointers in "SelectResident": each waits until the popup's opening has
// finished, then points at its button with its guide text.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

class ResidentTutorialHandler : public engine::Component {
 public:
  template <class V>
  void Visit(V&) {}

  void OnEnable() override { _isPlayingAnimation = true; }
  // The popup's opening has finished.
  void OnPopupOpenAnimationComplete() { _isPlayingAnimation = false; }
  void PromptTouchToButton(engine::GameObject* target, int guideTextIndex);
  bool IsPlayingAnimation() const { return _isPlayingAnimation; }

 private:
  engine::Routine WaitUntilTouchGuide(engine::Handle<engine::GameObject> target, int guideTextIndex);
  bool _isPlayingAnimation = true;
  engine::RoutineHandle _guide;
};
