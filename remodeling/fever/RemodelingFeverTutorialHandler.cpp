/*
 * Leads the player to the first balloon touch of the fever tutorial. The fever calls
 * PromptBalloonTouch as play begins; a routine then watches the balloons until one is high enough,
 * pauses the fever and points at that balloon. Its break resumes the fever and hides the guide.
 */
#include "remodeling/fever/RemodelingFeverTutorialHandler.h"

#include "core/Managers.h"
#include "engine/core/GameObject.h"
#include "missions/TutorialManager.h"
#include "remodeling/fever/Box_RemodelingBalloon.h"
#include "remodeling/fever/Popup_Remodeling_Fever.h"

namespace {

void Untouchable(Box_RemodelingBalloon* balloon) {
  if (balloon && balloon->_touchLayer) balloon->_touchLayer->SetActive(false);
}

}  // namespace

void RemodelingFeverTutorialHandler::Awake() { _popup = gameObject()->GetComponent<Popup_Remodeling_Fever>(); }

void RemodelingFeverTutorialHandler::PromptBalloonTouch() {
  _target = nullptr;
  if (Popup_Remodeling_Fever* popup = _popup.Get())
    for (Box_RemodelingBalloon* balloon : popup->BalloonLists()) Untouchable(balloon);
  StartRoutine(WaitForBalloon());
}

engine::Routine RemodelingFeverTutorialHandler::WaitForBalloon() {
  co_await engine::WaitSeconds{kFirstWait};
  Box_RemodelingBalloon* target = nullptr;
  while (!target) {
    Popup_Remodeling_Fever* popup = _popup.Get();
    if (!popup) co_return;
    for (Box_RemodelingBalloon* balloon : popup->BalloonLists()) {
      // Repeated each frame because new balloons keep joining the list while the routine waits.
      // Height 0 is halfway between the bounds at -1100 and 1100.
      Untouchable(balloon);
      if (balloon->LocalHeight() > 0) {
        target = balloon;
        break;
      }
    }
    co_await engine::NextFrame();
  }
  _target = target;
  Popup_Remodeling_Fever* popup = _popup.Get();
  if (!popup) co_return;
  popup->PauseBalloon();
  // Must follow the pause, since stopped balloons ignore touches; only this one can now be broken.
  target->SetTouchable(true);
  TutorialManager& tutorial = Managers::Tutorial();
  tutorial.ShowTouchGuide(target->gameObject(), 1, 1.5f, 0, 40, {}, false, false, true, TouchGuideDir::Right);
  tutorial.ShowGuideTextWithTarget(target->gameObject(), kGuideText, -400, 400);
}
