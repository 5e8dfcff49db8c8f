#include "remodeling/fever/RemodelingFeverCompleteTutorialHandler.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialKey.h"
#include "missions/TutorialManager.h"
#include "remodeling/fever/Popup_Remodeling_Fever_Complete.h"

namespace {
bool FeverLesson() { return Managers::Instance() && Managers::Tutorial().ContainsKey(TutorialKey::RemodelingFever); }
}  // namespace

void RemodelingFeverCompleteTutorialHandler::Awake() {
  _popup = gameObject()->GetComponent<Popup_Remodeling_Fever_Complete>();
}

void RemodelingFeverCompleteTutorialHandler::OnEnable() { StartRoutine(DelayHideButtonTouch()); }

engine::Routine RemodelingFeverCompleteTutorialHandler::DelayHideButtonTouch() {
  // The popup's first frame: its opener has filled it by now.
  co_await engine::NextFrame();
  if (!FeverLesson()) co_return;
  while (_popup && _popup->IsPlayingAnimation) co_await engine::NextFrame();
  Managers::Tutorial().ShowTouchGuide(_confirmBtn, 1, 1, 0, 0, {}, false, false, true, TouchGuideDir::Right);
}

void RemodelingFeverCompleteTutorialHandler::OnDisable() {
  // Only a close of the popup goes on, not the end of the scene around it.
  Popup_Remodeling_Fever_Complete* popup = _popup.Get();
  if (!popup || !popup->IsHiding() || !FeverLesson()) return;
  Managers::Tutorial().StartTutorial(kNextStep);
}
