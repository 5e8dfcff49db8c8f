/*
 * Runs one delayed tutorial pointer at a time: old guides are hidden at once, the new one appears
 * when the opening animation is over.
 */
#include "housing/residents/popups/ResidentTutorialHandler.h"

#include "core/Managers.h"
#include "missions/TutorialManager.h"

void ResidentTutorialHandler::PromptTouchToButton(engine::GameObject* target, int guideTextIndex) {
  // Stops a prompt still waiting, so that two buttons are not pointed at in turn.
  StopRoutine(_guide);
  _guide = StartRoutine(WaitUntilTouchGuide(target, guideTextIndex));
}

engine::Routine ResidentTutorialHandler::WaitUntilTouchGuide(engine::Handle<engine::GameObject> target,
                                                            int guideTextIndex) {
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.HideGuideText();
  tutorial.HideTouchGuide(true);
  co_await engine::WaitUntil{[this] { return !_isPlayingAnimation; }};
  // The target may have been destroyed during the wait.
  if (!target) co_return;
  tutorial.ShowTouchGuide(target.Get(), 1, 1, 0, 0, "", false, true, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithTarget(target.Get(), guideTextIndex, -700, 300);
}
